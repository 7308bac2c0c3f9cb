#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine::prefs_test {

// A folder of its own for one test, under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Names each case of a table after its `name` field.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& test) {
    return test.param.name;
}

std::vector<std::string> error_lines(const Log& log);
// The first error line containing every one of the pieces, or "" when there is none.
std::string error_with(const Log& log, const std::vector<std::string>& pieces);

void write_bytes(const std::filesystem::path& file, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& file);
// Files in the folder whose names start with the prefix, sorted.
std::vector<std::filesystem::path> files_starting_with(const std::filesystem::path& folder,
                                                       std::string_view prefix);

// Runs SQL straight on a file, as another tool or an older build might have left it. Fails the
// test (and returns false) when SQLite rejects it.
bool run_sql(const std::filesystem::path& file, const std::string& sql);
// One line "key|type|storage class" per row of the prefs table, sorted by key.
std::vector<std::string> stored_rows(const std::filesystem::path& file);

// A save on the file holding 215 "total_coins" and "Music" "yes", with a safe moment taken after
// them and its background work (the fold of the log, the last good copy) done.
std::unique_ptr<PreferenceStore> store_after_a_safe_moment(const std::filesystem::path& file,
                                                           Log& log);

}  // namespace engine::prefs_test
