/*
 * Checks the two steps between a data file and usable JSON: reading the bytes under a size limit,
 * and parsing them with duplicate keys refused. Both report trouble in the returned value, as a
 * problem or fault text, instead of throwing. The file tests put a faulty thing in the file's
 * place or write exact bytes and compare what comes back; the JSON tests work on text alone.
 */
#include "engine/core/DataFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/JsonDocument.h"
#include "tests/support/FaultyFiles.h"

namespace {

using test_support::FileFault;

// 65536 bytes, so the case of limit + 1 is the 65537 its message speaks of.
constexpr std::uintmax_t limit = 64 * engine::kilobytes;

struct UnreadableCase {
    const char* name;
    FileFault fault;
    // Matters for the too_large cases; the others pass 0.
    std::uintmax_t size;
    const char* problem;
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name in place
// of its raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableDataFile : public testing::TestWithParam<UnreadableCase> {};

// Whatever stands in the file's place, the reader answers without throwing and reads nothing of
// a file that is too large.
TEST_P(UnreadableDataFile, AnswersWithAProblemAndNoBytes) {
    const test_support::ScratchFolder folder;
    const auto file =
        make_faulty_file(folder.path() / "data.json", GetParam().fault, GetParam().size);
    const engine::FileContents contents = engine::read_data_file(file, limit);
    // No bytes at all, not an empty string: an empty file is a sound read, as the next test shows.
    EXPECT_FALSE(contents.bytes);
    EXPECT_EQ(contents.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableDataFile,
    testing::Values(
        UnreadableCase{"missing", FileFault::missing, 0, "cannot be opened"},
        UnreadableCase{"folder", FileFault::folder, 0, "cannot be opened"},
        UnreadableCase{"device", FileFault::device, 0, "cannot be opened"},
        UnreadableCase{"one_byte_too_many", FileFault::too_large, limit + 1,
                       "is 65537 bytes, more than the 64 KB such a file may hold; it is not read"},
        UnreadableCase{"hundred_megabytes", FileFault::too_large, 100 * engine::megabytes,
                       "is 104857600 bytes, more than the 64 KB such a file may hold; it is not "
                       "read"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DataFile, ReadsAFileUpToItsLimitWhole) {
    const test_support::ScratchFolder folder;
    const std::string full(limit, 'x');
    // The edges of a good read: nothing, a zero byte in the middle, and exactly the limit. The
    // length 3 is given because a string built from the bare literal would stop at the zero byte.
    for (const std::string& bytes : {std::string(), std::string("a\0b", 3), full}) {
        test_support::write_file(folder.path() / "data.json", bytes);
        const engine::FileContents contents =
            engine::read_data_file(folder.path() / "data.json", limit);
        ASSERT_TRUE(contents.bytes) << contents.problem;
        EXPECT_EQ(*contents.bytes, bytes);
        EXPECT_EQ(contents.problem, "");
    }
}

// A file whose reading fails part-way (here the process's own memory, which fails at its first
// byte, as a damaged disk fails) is no better than a missing one.
TEST(DataFile, AFileWhoseReadingFailsCannotBeOpened) {
    // Linux lets a process open its own memory as a file, but nothing is mapped at address 0, so
    // the first read fails after a successful open.
    EXPECT_EQ(engine::read_data_file("/proc/self/mem", limit).problem, "cannot be opened");
}

struct JsonCase {
    const char* text;
    // Empty when the text must be accepted.
    const char* fault;
};

TEST(JsonDocument, RefusesTextThatIsNotJsonOrRepeatsAKeyInOneObject) {
    // A key may recur in nested or neighbouring objects, as the first row does, but not within one
    // object at any depth, even with another object in between. The cut-off text is 8 bytes long,
    // so its fault is at byte 9. 1e999 is well-formed but too large for a double.
    const JsonCase cases[] = {
        {R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", ""},
        {R"({"a": 1, "a": 2})", "repeats the key \"a\""},
        {R"({"levels": [{"waves": [1], "min": 2, "waves": [3]}]})", "repeats the key \"waves\""},
        {R"({"a": {"b": 1}, "c": {"b": 2, "d": {}, "b": 3}})", "repeats the key \"b\""},
        {R"({"a": 1,)", "is not JSON (at byte 9)"},
        {"", "is not JSON (at byte 1)"},
        {"[1e999]", "is not JSON (a number out of range)"},
    };
    for (const JsonCase& c : cases) {
        const engine::JsonDocument parsed = engine::parse_json_document(c.text);
        EXPECT_EQ(parsed.fault, c.fault) << c.text;
        // A refused text leaves a discarded value and an accepted one never does, so the fault and
        // the value can't disagree.
        EXPECT_EQ(parsed.value.is_discarded(), *c.fault != '\0') << c.text;
    }
}

TEST(JsonDocument, KeepsTheWholeDocumentWhenItIsSound) {
    const engine::JsonDocument parsed =
        engine::parse_json_document(R"({"a": [1, {"b": "x"}], "c": null})");
    EXPECT_EQ(parsed.value.at("a").at(1).at("b"), "x");
    // A null is kept as a value and not dropped with its key.
    EXPECT_TRUE(parsed.value.at("c").is_null());
}

}  // namespace
