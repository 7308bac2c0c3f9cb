/*
 * Keeps the preferences in a map in memory and passes changes on to a PrefsFile when the store has
 * one. Reads use the map alone. A set updates the map first, then goes through save_together, or
 * waits in pending_ until the outermost Transaction ends. Keys the file refused gather in unsaved_
 * and a failed clear sets clear_unsaved_; mark_safe_moment tries both again before it asks for the
 * checkpoint and the last good copy. Without a file the same calls work on the map, and sets
 * answer false.
 */
#include "engine/prefs/PreferenceStore.h"

#include <utility>

#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

constexpr const char* memory_location = ":memory:";

PrefEntry blank_entry(std::string_view key, PrefType type) {
    PrefEntry entry;
    entry.key = key;
    entry.type = type;
    return entry;
}

std::string failure_without_file(SaveMode mode) {
    return mode == SaveMode::read_only ? "the save is read-only" : "this run keeps no save";
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open_in_memory(Log& /*log*/) {
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(nullptr, memory_location, SaveMode::in_memory, ""));
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_unsaved(Log& /*log*/, std::string warning,
                                                               std::vector<PrefEntry> entries,
                                                               SaveMode mode) {
    std::unique_ptr<PreferenceStore> store(
        new PreferenceStore(nullptr, memory_location, mode, std::move(warning)));
    store->adopt(std::move(entries));
    return store;
}

// The last initializer must test file_, not the parameter, which has been moved from by then;
// file_ is declared first and so is already set.
PreferenceStore::PreferenceStore(std::unique_ptr<PrefsFile> file, std::string location,
                                 SaveMode mode, std::string warning)
    : file_(std::move(file)),
      location_(std::move(location)),
      mode_(mode),
      warning_(std::move(warning)),
      last_failure_(file_ ? "" : failure_without_file(mode)) {}

// Quitting is a safe moment: the last good copy is taken before the file closes.
PreferenceStore::~PreferenceStore() {
    // This only asks for the background work; PrefsFile's destructor, which runs next, waits for
    // it to finish.
    if (file_) mark_safe_moment();
}

// Fills the map without writing anything or marking a key unsaved, so with a file the entries must
// already be in it. Of two entries with one key, the later wins.
void PreferenceStore::adopt(std::vector<PrefEntry> entries) {
    for (PrefEntry& entry : entries) {
        std::string key = entry.key;
        entries_.insert_or_assign(std::move(key), std::move(entry));
    }
}

bool PreferenceStore::has(std::string_view key) const {
    return entries_.contains(key);
}

const PrefEntry* PreferenceStore::find(std::string_view key, PrefType type) const {
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.type != type) return nullptr;
    return &found->second;
}

int PreferenceStore::get_int(std::string_view key, int fallback) const {
    const PrefEntry* entry = find(key, PrefType::int_value);
    return entry ? entry->int_value : fallback;
}

float PreferenceStore::get_float(std::string_view key, float fallback) const {
    const PrefEntry* entry = find(key, PrefType::float_value);
    return entry ? entry->float_value : fallback;
}

std::string PreferenceStore::get_string(std::string_view key, std::string_view fallback) const {
    const PrefEntry* entry = find(key, PrefType::string_value);
    return entry ? entry->string_value : std::string(fallback);
}

bool PreferenceStore::set_int(std::string_view key, int value) {
    PrefEntry entry = blank_entry(key, PrefType::int_value);
    entry.int_value = value;
    return set(std::move(entry));
}

bool PreferenceStore::set_float(std::string_view key, float value) {
    PrefEntry entry = blank_entry(key, PrefType::float_value);
    entry.float_value = value;
    return set(std::move(entry));
}

bool PreferenceStore::set_string(std::string_view key, std::string_view value) {
    PrefEntry entry = blank_entry(key, PrefType::string_value);
    entry.string_value = value;
    return set(std::move(entry));
}

// The value is kept in memory even when the file refuses it, so the running game stays
// consistent with what it was told; the key is remembered until it reaches the file.
bool PreferenceStore::set(PrefEntry entry) {
    std::string key = entry.key;
    // The key is copied here, not moved, because the lines below still need it.
    entries_.insert_or_assign(key, std::move(entry));
    if (!file_) return false;
    if (open_transactions_ > 0) {
        pending_.insert(std::move(key));
        return false;
    }
    return save_together({std::move(key)});
}

bool PreferenceStore::save_together(const std::set<std::string, std::less<>>& keys) {
    std::vector<PrefEntry> group;
    for (const std::string& key : keys) {
        const auto entry = entries_.find(key);
        if (entry != entries_.end()) group.push_back(entry->second);
    }
    // An empty group counts as saved, so an outermost transaction that set nothing answers true
    // when there is a file.
    const auto failure = group.empty() ? std::nullopt : file_->save_all(group);
    if (failure) {
        last_failure_ = *failure;
        unsaved_.insert(keys.begin(), keys.end());
        return false;
    }
    // These keys now match the file, so an earlier refusal no longer counts. The loop erases from
    // unsaved_ while walking keys, so keys must not be unsaved_ itself; retry_unsaved passes a
    // copy for that reason.
    for (const std::string& key : keys) {
        const auto unsaved = unsaved_.find(key);
        if (unsaved != unsaved_.end()) unsaved_.erase(unsaved);
    }
    return true;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(&store) {
    ++store.open_transactions_;
}

PreferenceStore::Transaction::~Transaction() {
    if (store_) commit();
}

bool PreferenceStore::Transaction::commit() {
    if (!store_) return false;
    // store_ is set to null before the call, so a second commit or the destructor cannot lower the
    // count twice.
    return std::exchange(store_, nullptr)->end_transaction();
}

bool PreferenceStore::end_transaction() {
    // The count goes down first, so it stays balanced in a store without a file. With two nested
    // transactions it goes from 2 to 1 at the inner end, which writes nothing, and to 0 at the
    // outer end, which writes the keys of both.
    if (--open_transactions_ > 0 || !file_) return false;
    return save_together(std::exchange(pending_, {}));
}

std::vector<PrefEntry> PreferenceStore::entries() const {
    std::vector<PrefEntry> result;
    result.reserve(entries_.size());
    for (const auto& item : entries_) result.push_back(item.second);
    return result;
}

// Acts on the file at once, even inside an open transaction, whose keys set so far are dropped
// from pending_ with their values.
bool PreferenceStore::clear() {
    entries_.clear();
    unsaved_.clear();
    pending_.clear();
    if (!file_) return false;
    const auto failure = file_->erase_all();
    clear_unsaved_ = failure.has_value();
    if (failure) last_failure_ = *failure;
    return !failure;
}

std::string PreferenceStore::location() const {
    return location_;
}

std::string PreferenceStore::warning() const {
    if (!warning_.empty() || (unsaved_.empty() && !clear_unsaved_)) return warning_;
    // A failed emptying counts as one change: two unsaved keys and a failed clear are reported as
    // 3 changes.
    const std::size_t changes = unsaved_.size() + (clear_unsaved_ ? 1 : 0);
    return "progress is not being saved: " + std::to_string(changes) +
           (changes == 1 ? " change" : " changes") + " could not be written (" + last_failure_ +
           ")";
}

void PreferenceStore::mark_safe_moment() {
    if (!file_) return;
    // Retried first, so that values which now reach the file can be part of the checkpoint and the
    // copy.
    retry_unsaved();
    file_->keep_safe_moment();
}

// An emptying that failed goes first, then every key left over.
void PreferenceStore::retry_unsaved() {
    if (clear_unsaved_) {
        if (const auto failure = file_->erase_all()) {
            last_failure_ = *failure;
            return;
        }
        clear_unsaved_ = false;
        // The erase also removed values saved since the failed clear. If clear fails and a later
        // set of one key succeeds, that key is not in unsaved_, yet it is gone from the file now,
        // so every entry in memory is written again.
        for (const auto& [key, entry] : entries_) unsaved_.insert(key);
    }
    // Together, since the keys left over may be the parts of one purchase.
    save_together(std::set<std::string, std::less<>>(unsaved_));
}

void PreferenceStore::wait_for_background_work() {
    if (file_) file_->wait_for_background_work();
}

}  // namespace engine
