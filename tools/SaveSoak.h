#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

// The save soak: the game is killed at random moments while it writes preferences (through the
// automation console) and while it plays careers (the autopilot), and after every kill each
// value the game acknowledged must be in the save it left. Before the real rounds the checker
// is shown a save with a loss made on purpose and must find it.
struct SoakSettings {
    std::string game;  // the game's executable
    std::filesystem::path folder;
    int write_kills = 300;
    int career_kills = 60;
    std::uint64_t seed = 1;
};

// What the console acknowledged: for each key the value it last answered "ok" to, and the last
// value sent (which may have been saved without its answer being read before the kill).
class WriteLedger {
public:
    void sent(const std::string& key, long value) { keys_[key].sent = value; }
    void acknowledged(const std::string& key, long value) { keys_[key].acknowledged = value; }
    std::size_t acknowledged_keys() const;
    // Every key whose value in the store is missing, older than its acknowledged value, or
    // newer than anything sent.
    std::vector<std::string> losses(const engine::PreferenceStore& store) const;
    // The key holding the newest acknowledged value, for the checker's own test; empty while
    // nothing was acknowledged.
    std::string newest_key() const;
    long newest_value() const;

private:
    struct Values {
        long acknowledged = -1;
        long sent = -1;
    };
    std::map<std::string, Values> keys_;
};

// A purchase the play run started: what it buys, its price and the balance (and, for items, the
// count held) before it. Until the run says it went through, the save must hold all of it or
// none of it: the weapon owned and paid for, or neither.
struct StartedPurchase {
    std::string owned_key;  // "weapons_unlocked_3", or the item's count ("medic_pack_count")
    int items = 1;          // what the purchase adds to the count (a weapon: 0 to 1)
    int held = 0;
    int price = 0;
    int coins = 0;
};

// What the play run printed: the wins (each unlocks the level after it), the weapons bought, the
// consent answered, and a purchase started but not yet said to have gone through.
class CareerLedger {
public:
    void read_line(const std::string& line);
    // A new start of the game: a purchase the last one started has been checked.
    void start_round() { started_.reset(); }
    void started(StartedPurchase purchase) {
        started_ = std::move(purchase);
        ++purchases_;
    }
    // The purchases started, each checked whole or not at all.
    std::size_t purchases() const { return purchases_; }
    int least_levels_unlocked() const { return least_levels_unlocked_; }
    std::size_t facts() const {
        return wins_ + weapons_.size() + (consent_ ? 1 : 0) + (started_ ? 1 : 0);
    }
    std::size_t wins() const { return wins_; }
    std::vector<std::string> losses(const engine::PreferenceStore& store) const;

private:
    std::optional<std::string> half_done(const engine::PreferenceStore& store) const;

    int least_levels_unlocked_ = 1;
    std::size_t wins_ = 0;
    std::set<int> weapons_;
    bool consent_ = false;
    std::optional<StartedPurchase> started_;
    std::size_t purchases_ = 0;
};

// Runs the soak and prints its figures; answers 0 when nothing was lost and the checker found
// the loss it was shown.
int run_save_soak(const SoakSettings& settings, std::ostream& out);
