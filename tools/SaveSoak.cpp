/*
 * Runs the game as a child process, kills it after a random delay, then reopens the save it left
 * and compares that with a ledger built from the game's own output. A round feeds the ledger while
 * the output lasts, and its Killer ends the process from a second thread. The soak loops then open
 * the save, add losses to a Tally and, once there is something to lose, test the checker on a
 * damaged copy. Ledgers and save folders live through all rounds of a phase, so a value
 * acknowledged early is checked again after later kills.
 */
#include "tools/SaveSoak.h"

#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "startup/SavedGame.h"
#include "tools/GameProcess.h"

namespace {

// Few keys, written over and over, so the save stays small however long the soak runs.
constexpr long soak_keys = 200;
constexpr int write_kill_least_ms = 2;
constexpr int write_kill_most_ms = 150;
constexpr int career_kill_least_ms = 20;
constexpr int career_kill_most_ms = 1500;

// Values 0, 200 and 400 all land on "soak_0". Since values only grow, a larger number under a key
// is a later write, which the range test in WriteLedger::losses depends on.
std::string key_of(long value) {
    return "soak_" + std::to_string(value % soak_keys);
}

// The save as the next start of the game sees it: any error line means it was damaged.
struct OpenedSave {
    // Declared before the store, so it is destroyed after the store that was opened with it.
    engine::Log log;
    std::unique_ptr<engine::PreferenceStore> store;
    std::vector<std::string> errors;
};

std::unique_ptr<OpenedSave> open_save(const std::filesystem::path& folder) {
    auto opened = std::make_unique<OpenedSave>();
    opened->store = engine::PreferenceStore::open_file(folder / "save.db", opened->log);
    // Takes the errors logged up to this point, those of the opening itself.
    for (const engine::LogLine& line : opened->log.lines()) {
        if (line.level == engine::LogLevel::error) opened->errors.push_back(line.text);
    }
    return opened;
}

struct Tally {
    long kills = 0;
    long acknowledged = 0;
    // Summed over the rounds: a key checked after ten kills counts ten times.
    long checked = 0;
    long refused = 0;
    std::vector<std::string> losses;
};

// Errors from opening count as losses, so a damaged save fails the soak even when every value
// still compares well.
void check(const std::vector<std::string>& found, const OpenedSave& save, Tally& tally) {
    tally.losses.insert(tally.losses.end(), save.errors.begin(), save.errors.end());
    tally.losses.insert(tally.losses.end(), found.begin(), found.end());
}

// Kills the game a while after its clock is started: at once, or on the game's first sign of
// life, so that a slow start (a sanitizer build on a busy machine) still gets killed mid-work.
class Killer {
public:
    // The thread starts inside the initialiser list and uses the other members at once, so thread_
    // must stay the last one declared. The game must outlive this object.
    Killer(GameProcess& game, std::chrono::milliseconds delay, bool start_now)
        : started_(start_now), thread_([this, &game, delay] {
              {
                  std::unique_lock lock(mutex_);
                  // The predicate covers a start() that came before the wait. After 30 seconds the
                  // wait ends anyway, so a game that prints nothing is killed too.
                  started_signal_.wait_for(lock, longest_start, [this] { return started_; });
              }
              // Slept outside the lock, or start() would block the reading thread for the whole
              // delay.
              std::this_thread::sleep_for(delay);
              game.kill_now();
          }) {}
    // Releases the wait first: if the game ended without a sign of life, the join would otherwise
    // last up to 30 seconds. The delay and the kill still follow.
    ~Killer() {
        start();
        thread_.join();
    }
    void start() {
        {
            std::lock_guard lock(mutex_);
            started_ = true;
        }
        started_signal_.notify_one();
    }

private:
    static constexpr std::chrono::seconds longest_start{30};
    std::mutex mutex_;
    std::condition_variable started_signal_;
    bool started_;
    std::thread thread_;
};

// One start of the console, fed writes as fast as it takes them, killed after `delay`: counted
// from its start, or (with `from_first_write`) from its first acknowledged write.
void write_round(const SoakSettings& settings, long& next_value, std::chrono::milliseconds delay,
                 bool from_first_write, WriteLedger& ledger, Tally& tally) {
    const std::filesystem::path folder = settings.folder / "writes";
    GameProcess game(settings.game, {"--console", "--save-dir", folder.string(), "--seed", "1",
                                     "--house-ads", "off"});
    const long base = next_value;
    std::atomic<long> written = 0;
    // Sends on its own thread so that writes keep flowing while the answers are read below. It
    // stops at the first send that fails, which is how it notices the kill.
    std::thread feeder([&] {
        for (long value = base;; ++value) {
            if (!game.send("pref set int " + key_of(value) + " " + std::to_string(value) + "\n")) {
                return;
            }
            written = value - base + 1;
        }
    });
    std::optional<Killer> killer(std::in_place, game, delay, !from_first_write);
    std::string line;
    // Answers carry no key and are paired with writes by order: the third line answers base + 2. A
    // refused write therefore has to advance the value as well.
    for (long value = base; game.read_line(line); ++value) {
        if (line == "ok") {
            ledger.acknowledged(key_of(value), value);
            ++tally.acknowledged;
            killer->start();
        } else {
            ++tally.refused;
        }
    }
    // Waits until the kill has been made. Only then is the feeder sure to run into a failing send,
    // so joining it comes second.
    killer.reset();
    feeder.join();
    // Recorded after the join, so one thread alone touches the ledger. With base 400 and 250
    // written, soak_0 is noted at 400 and then 600, and keeps 600 as its last sent value.
    for (long value = base; value < base + written; ++value) ledger.sent(key_of(value), value);
    next_value = base + written;
    ++tally.kills;
}

// One headless career, killed `delay` after the game's first line of output.
void career_round(const SoakSettings& settings, std::uint64_t seed, std::chrono::milliseconds delay,
                  CareerLedger& ledger, Tally& tally) {
    const std::filesystem::path folder = settings.folder / "careers";
    GameProcess game(settings.game,
                     {"--headless", "--save-dir", folder.string(), "--seed", std::to_string(seed),
                      "--missions", "1000", "--house-ads", "off"});
    std::optional<Killer> killer(std::in_place, game, delay, false);
    std::string line;
    // Lines still unread when the kill falls are read too, and count as acknowledged. Calling
    // start() again for each line changes nothing.
    while (game.read_line(line)) {
        killer->start();
        ledger.read_line(line);
    }
    killer.reset();
    ++tally.kills;
}

// Rolls an int entry of a save back to an older value, as a lost write would leave it; true when
// it changed exactly one row.
bool roll_back(const std::filesystem::path& save, const std::string& key, long older) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(save.c_str(), &db);
    sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?2 WHERE key = ?1 AND type = 'int'", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, older);
    // An UPDATE that matches no row also ends in SQLITE_DONE, hence the count. If the prepare
    // failed, the statement is null, the step reports an error and the answer is false.
    const bool changed = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return changed;
}

// Rolls one acknowledged value back in a copy of the save: a checker that misses it could not
// be trusted with the real rounds.
template <class Ledger>
bool checker_finds_a_planted_loss(const std::filesystem::path& save_folder,
                                  const std::filesystem::path& scratch, const Ledger& ledger,
                                  const std::string& key, long older, std::ostream& out) {
    // Errors are ignored here because a copy that went wrong has no row to roll back, which makes
    // `planted` false and fails the self-check.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    std::filesystem::copy(save_folder, scratch, ignored);
    std::filesystem::remove(scratch / "save.lock", ignored);
    const bool planted = roll_back(scratch / "save.db", key, older);
    const auto save = open_save(scratch);
    const std::vector<std::string> found = ledger.losses(*save->store);
    // Exactly one loss, naming the planted key: a checker that also complains about intact values
    // does not pass.
    const bool caught = planted && found.size() == 1 && found[0].find(key) != std::string::npos;
    out << "self-check: "
        << (caught ? "the checker found the loss planted in " + key
                   : "THE CHECKER MISSED THE LOSS PLANTED IN " + key)
        << "\n";
    return caught;
}

void print_losses(const Tally& tally, std::ostream& out) {
    for (const std::string& loss : tally.losses) out << "  lost: " << loss << "\n";
}

}  // namespace

std::vector<std::string> WriteLedger::losses(const engine::PreferenceStore& store) const {
    std::vector<std::string> found;
    for (const auto& [key, values] : keys_) {
        // A key that was sent but not acknowledged promises nothing, so whatever the save holds
        // for it is accepted.
        if (values.acknowledged < 0) continue;
        const long stored = store.has(key) ? store.get_int(key, -1) : -1;
        // With 400 acknowledged and 600 sent, 400 and 600 pass while 200 is a lost write. A
        // missing entry reads as -1, below every acknowledged value.
        if (stored < values.acknowledged || stored > values.sent) {
            found.push_back(key + " holds " + std::to_string(stored) + ", acknowledged " +
                            std::to_string(values.acknowledged));
        }
    }
    return found;
}

std::size_t WriteLedger::acknowledged_keys() const {
    return static_cast<std::size_t>(std::count_if(
        keys_.begin(), keys_.end(), [](const auto& key) { return key.second.acknowledged >= 0; }));
}

// Answers -1 while nothing is acknowledged.
long WriteLedger::newest_value() const {
    const auto newest = keys_.find(newest_key());
    return newest == keys_.end() ? -1 : newest->second.acknowledged;
}

std::string WriteLedger::newest_key() const {
    std::string newest;
    long value = -1;
    // Finds the newest by size, which works because values grow from write to write and across
    // rounds.
    for (const auto& [key, values] : keys_) {
        if (values.acknowledged > value) {
            value = values.acknowledged;
            newest = key;
        }
    }
    return newest;
}

void CareerLedger::read_line(const std::string& line) {
    const std::size_t level_at = line.find(": level ");
    if (line.find("] mission ") != std::string::npos && level_at != std::string::npos) {
        // Skips the 8 characters of ": level ". A line with ": level 7 won, " gives 7, and so at
        // least 8 unlocked levels.
        const int level = std::atoi(line.c_str() + level_at + 8);
        if (line.find(" won, ", level_at) != std::string::npos) {
            ++wins_;
            // Keeps the highest, so winning an earlier level again does not lower what the save
            // must hold.
            least_levels_unlocked_ = std::max(least_levels_unlocked_, level + 1);
        }
        return;
    }
    const std::size_t weapon_at = line.find("] bought weapon ");
    if (weapon_at != std::string::npos) {
        // The number follows the 16 characters of the searched text. Being a set, weapons_ counts
        // a weapon once however often it is reported.
        weapons_.insert(std::atoi(line.c_str() + weapon_at + 16));
        return;
    }
    if (line.find("] consent answered: ") != std::string::npos) consent_ = true;
}

std::vector<std::string> CareerLedger::losses(const engine::PreferenceStore& store) const {
    std::vector<std::string> found;
    const int unlocked = saved::levels_unlocked.get(store);
    // More levels than the ledger knows of is no loss: a win may have been saved just before the
    // kill cut off its line.
    if (unlocked < least_levels_unlocked_) {
        found.push_back(std::string(saved::levels_unlocked.key()) + " holds " +
                        std::to_string(unlocked) + ", the wins made it " +
                        std::to_string(least_levels_unlocked_));
    }
    for (const int weapon : weapons_) {
        const auto owned = saved::weapons_unlocked(weapon);
        if (owned.get(store) != 1) {
            found.push_back(std::string(owned.key()) + " is not 1 after the weapon was bought");
        }
    }
    // Tests presence alone; the answer that was stored is not compared.
    if (consent_ && !saved::PlayerConsent.present(store)) {
        found.push_back(std::string(saved::PlayerConsent.key()) + " is gone");
    }
    return found;
}

namespace {

using Random = std::mt19937_64;

// Both ends are included.
std::chrono::milliseconds between(Random& random, int least, int most) {
    return std::chrono::milliseconds(std::uniform_int_distribution<int>(least, most)(random));
}

// The kills during writes; answers whether nothing was lost and the checker proved itself.
bool soak_writes(const SoakSettings& settings, Random& random, std::ostream& out) {
    WriteLedger writes;
    Tally tally;
    long next_value = 0;
    bool planted = false;
    // Starts false, so a run in which no write was acknowledged fails. The careers below start
    // from true, since their kills may all fall before a first win.
    bool trusted = false;
    for (int kill = 0; kill < settings.write_kills; ++kill) {
        // Every other kill may fall in the start itself, while the save opens.
        write_round(settings, next_value, between(random, write_kill_least_ms, write_kill_most_ms),
                    kill % 2 == 0, writes, tally);
        // Done once, in the first round that has an acknowledged write, and before this round's
        // save is opened, so the copy shows what the kill left. If the newest value is 640, the
        // copy gets 639, just below the accepted range.
        if (!planted && !writes.newest_key().empty()) {
            planted = true;
            trusted = checker_finds_a_planted_loss(
                settings.folder / "writes", settings.folder / "planted", writes,
                writes.newest_key(), writes.newest_value() - 1, out);
        }
        const auto save = open_save(settings.folder / "writes");
        check(writes.losses(*save->store), *save, tally);
        tally.checked += static_cast<long>(writes.acknowledged_keys());
    }
    if (!planted) out << "self-check: no write was acknowledged to plant a loss in\n";
    out << "writes: " << tally.kills << " kills, " << tally.acknowledged << " writes acknowledged, "
        << tally.checked << " values checked, " << tally.refused << " refused, "
        << tally.losses.size() << " lost\n";
    print_losses(tally, out);
    return trusted && tally.losses.empty() && tally.refused == 0;
}

// The kills during careers; the checker proves itself once a win has been acknowledged.
bool soak_careers(const SoakSettings& settings, Random& random, std::ostream& out) {
    CareerLedger careers;
    Tally tally;
    bool planted = false;
    // Stays true if no win is seen, so short careers alone do not fail the soak.
    bool trusted = true;
    for (int kill = 0; kill < settings.career_kills; ++kill) {
        // Each kill plays another seed: with seed 1 and 60 kills, seeds 1 to 60, all on the same
        // save.
        career_round(settings, settings.seed + static_cast<std::uint64_t>(kill),
                     between(random, career_kill_least_ms, career_kill_most_ms), careers, tally);
        if (!planted && careers.wins() > 0) {
            planted = true;
            trusted = checker_finds_a_planted_loss(settings.folder / "careers",
                                                   settings.folder / "planted", careers,
                                                   std::string(saved::levels_unlocked.key()),
                                                   careers.least_levels_unlocked() - 1, out);
        }
        const auto save = open_save(settings.folder / "careers");
        check(careers.losses(*save->store), *save, tally);
        tally.checked += static_cast<long>(careers.facts());
    }
    out << "careers: " << tally.kills << " kills, " << careers.wins()
        << " wins acknowledged, levels unlocked reached " << careers.least_levels_unlocked() << ", "
        << tally.checked << " facts checked, " << tally.losses.size() << " lost\n";
    print_losses(tally, out);
    return trusted && tally.losses.empty();
}

}  // namespace

int run_save_soak(const SoakSettings& settings, std::ostream& out) {
    // Writing to a game that was just killed would otherwise raise SIGPIPE and end the soak
    // itself; ignored, the write fails instead.
    signal(SIGPIPE, SIG_IGN);
    std::error_code ignored;
    // Empties the whole folder. The ledgers start from nothing, so values left by an earlier run
    // would look newer than anything sent.
    std::filesystem::remove_all(settings.folder, ignored);
    Random random(settings.seed);
    out << "save soak, seed " << settings.seed << "\n";
    // Both phases run even if the first fails, so the output reports on each. They draw from one
    // generator, so changing write_kills also shifts the career delays.
    const bool writes_kept = soak_writes(settings, random, out);
    const bool careers_kept = soak_careers(settings, random, out);
    return writes_kept && careers_kept ? 0 : 1;
}
