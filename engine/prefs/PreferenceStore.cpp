#include "engine/prefs/PreferenceStore.h"

#include <system_error>
#include <utility>

#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

constexpr const char* kMemoryLocation = ":memory:";

PrefEntry blank_entry(std::string_view key, PrefType type) {
    PrefEntry entry;
    entry.key = key;
    entry.type = type;
    return entry;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open_in_memory(Log& /*log*/) {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, kMemoryLocation));
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::filesystem::path& file,
                                                            Log& log) {
    const std::string name = file.string();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        log.error("preference store: cannot create the folder of " + name + " (" + error.message() +
                  "); using an in-memory store, nothing will be saved");
        return open_in_memory(log);
    }

    PrefsFile::Opened opened = PrefsFile::open(file, log);
    if (opened.problem == PrefsFileProblem::damaged) {
        const MovedAside moved = move_damaged_file_aside(file);
        if (!moved.error.empty()) {
            log.error("preference store: " + name + " is damaged (" + opened.reason +
                      ") and cannot be moved aside (" + moved.error +
                      "); using an in-memory store, nothing will be saved");
            return open_in_memory(log);
        }
        log.error("preference store: " + name + " is damaged (" + opened.reason +
                  "); moved it to " + moved.moved_to.string() + " and started a fresh store");
        opened = PrefsFile::open(file, log);
    }
    if (opened.problem != PrefsFileProblem::none) {
        log.error("preference store: cannot open " + name + " (" + opened.reason +
                  "); using an in-memory store, nothing will be saved");
        return open_in_memory(log);
    }

    std::unique_ptr<PreferenceStore> store(new PreferenceStore(std::move(opened.file), name));
    for (PrefEntry& entry : opened.entries) {
        std::string key = entry.key;
        store->entries_.emplace(std::move(key), std::move(entry));
    }
    log.debug("preference store: opened " + name + " with " +
              std::to_string(store->entries_.size()) + " entries");
    return store;
}

PreferenceStore::PreferenceStore(std::unique_ptr<PrefsFile> file, std::string location)
    : file_(std::move(file)), location_(std::move(location)) {}

PreferenceStore::~PreferenceStore() = default;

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

void PreferenceStore::set_int(std::string_view key, int value) {
    PrefEntry entry = blank_entry(key, PrefType::int_value);
    entry.int_value = value;
    set(std::move(entry));
}

void PreferenceStore::set_float(std::string_view key, float value) {
    PrefEntry entry = blank_entry(key, PrefType::float_value);
    entry.float_value = value;
    set(std::move(entry));
}

void PreferenceStore::set_string(std::string_view key, std::string_view value) {
    PrefEntry entry = blank_entry(key, PrefType::string_value);
    entry.string_value = value;
    set(std::move(entry));
}

// The value is kept in memory even when the file refuses it, so the running game stays
// consistent with what it was told; the file logs the failure.
void PreferenceStore::set(PrefEntry entry) {
    if (file_) file_->save(entry);
    std::string key = entry.key;
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

std::vector<PrefEntry> PreferenceStore::entries() const {
    std::vector<PrefEntry> result;
    result.reserve(entries_.size());
    for (const auto& item : entries_) result.push_back(item.second);
    return result;
}

void PreferenceStore::clear() {
    if (file_) file_->erase_all();
    entries_.clear();
}

std::string PreferenceStore::location() const {
    return location_;
}

}  // namespace engine
