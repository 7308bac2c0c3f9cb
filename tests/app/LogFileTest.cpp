/*
 * Checks the log file from outside: lines go through app::LogFile into a temporary folder and are
 * read back as text. lines_in loads and splits a file, and without_time cuts the time so that the
 * rest can be compared exactly. The cases cover a second run, the change of files at a size limit
 * and a path that cannot be opened.
 */
#include "app/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

std::vector<std::string> lines_in(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return lines_of(text.str());
}

// "2027-01-02 09:40:01 debug: text": the time is the machine's, the rest the line.
std::string without_time(const std::string& line) {
    // The time takes 19 characters and the space after it one, so the text starts at index 20.
    return line.size() > 20 ? line.substr(20) : line;
}

TEST(LogFile, KeepsEveryLineWithItsTimeAndAppendsToAnEarlierRun) {
    TempFolder folder;
    const auto file = folder.path() / "tamberlo.log";
    {
        app::LogFile log(file);
        ASSERT_TRUE(log.is_open()) << log.why();
        log.write({engine::LogLevel::debug, "first"});
    }
    // The line break must be stored as a backslash and an n, or this one entry would be read back
    // as two lines.
    app::LogFile(file).write({engine::LogLevel::error, "second\nline"});
    const std::vector<std::string> lines = lines_in(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(without_time(lines[0]), "debug: first");
    EXPECT_EQ(without_time(lines[1]), "error: second\\nline");
    EXPECT_EQ(lines[0][4], '-');
    EXPECT_EQ(lines[0][19], ' ');
}

// Two files at most, neither past the limit, and the newest lines always in the current one.
TEST(LogFile, AFullFileBecomesTheOlderOneAndANewOneStarts) {
    TempFolder folder;
    const auto file = folder.path() / "tamberlo.log";
    constexpr std::uintmax_t limit = 200;
    app::LogFile log(file, limit);
    // The line for 12 takes 35 bytes with its line end, so five such lines fit in 200 bytes (175)
    // and a sixth would make 210.
    for (int n = 0; n < 40; ++n) log.write({engine::LogLevel::debug, "line " + std::to_string(n)});
    EXPECT_LE(std::filesystem::file_size(file), limit);
    EXPECT_LE(std::filesystem::file_size(folder.path() / "tamberlo.log.1"), limit);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "tamberlo.log.2"));
    const std::vector<std::string> current = lines_in(file);
    const std::vector<std::string> older = lines_in(folder.path() / "tamberlo.log.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(without_time(current.back()), "debug: line 39");
    // The older file ends where the current one begins.
    const int last_older = std::stoi(without_time(older.back()).substr(12));
    // "debug: line " is 12 characters long, hence the substr above. Numbers that follow on show
    // that no line was lost between the files.
    EXPECT_EQ(without_time(current.front()), "debug: line " + std::to_string(last_older + 1));
}

TEST(LogFile, AFolderItCannotWriteInKeepsNothingAndSaysWhy) {
    TempFolder folder;
    app::LogFile log(folder.path() / "no" / "such" / "tamberlo.log");
    EXPECT_FALSE(log.is_open());
    EXPECT_NE(log.why().find("cannot be written"), std::string::npos);
    log.write({engine::LogLevel::debug, "lost"});
}

}  // namespace
}  // namespace app_test
