#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace test_support {

// One line "key=value" per row of a save's prefs table, sorted by key: what a kill would leave.
std::vector<std::string> stored_values(const std::filesystem::path& file);
// From now on the file refuses every write of the key (a trigger), as a disk that fills up in
// the middle of a group of writes would; an empty key takes the refusal away.
void refuse_writes_of(const std::filesystem::path& file, const std::string& key);

// A save on a file in a folder of its own, removed afterwards, for the tests that look at what
// a player action leaves on the disk.
class SaveOnFile {
public:
    SaveOnFile();
    ~SaveOnFile();
    SaveOnFile(const SaveOnFile&) = delete;
    SaveOnFile& operator=(const SaveOnFile&) = delete;

    // The store a world plays on; it writes its error lines to `log`.
    std::unique_ptr<engine::PreferenceStore> open();
    const std::filesystem::path& file() const { return file_; }
    std::vector<std::string> stored() const { return stored_values(file_); }
    void refuse_writes_of(const std::string& key) const {
        test_support::refuse_writes_of(file_, key);
    }

    engine::Log log;

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace test_support
