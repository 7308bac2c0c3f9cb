/*
 * Checks the console's text functions with plain strings and small structs, so no world or scene
 * is built. Input lines are split into words and words read as literals, while answers are
 * searched for their last number, compared and printed. Most tests loop over a table of cases and
 * name the current one with SCOPED_TRACE, so a failing row can be told from its neighbours.
 */
#include "app/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Expect.h"
#include "engine/audio/AudioOutput.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {
namespace {

// One line and what splitting it must give. The code is the line up to its comment with all
// spacing kept, so "get a.b # why" gives "get a.b " with the space still on the end.
struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    std::string code;
    std::string error;
};

TEST(SplitLineTest, KeepsQuotedStringsWholeAndStopsAtComments) {
    // A # ends the code even when it touches a word, but inside quotes it is ordinary text. An
    // escape that is not known keeps its backslash, as in a\qb, and "" still counts as a word.
    const SplitCase cases[] = {
        {"", {}, "", ""},
        {"   \t ", {}, "   \t ", ""},
        {"# all comment", {}, "", ""},
        {"frames 3", {"frames", "3"}, "frames 3", ""},
        {"  frames   3  ", {"frames", "3"}, "  frames   3  ", ""},
        {"get a.b # why", {"get", "a.b"}, "get a.b ", ""},
        {"get a.b#why", {"get", "a.b"}, "get a.b", ""},
        {R"(set a.b "two words")", {"set", "a.b", "two words"}, R"(set a.b "two words")", ""},
        {R"(set a.b "# not a comment" # a comment)",
         {"set", "a.b", "# not a comment"},
         R"(set a.b "# not a comment" )",
         ""},
        {R"(x "say \"hi\"\n\\")", {"x", "say \"hi\"\n\\"}, R"(x "say \"hi\"\n\\")", ""},
        {R"(x "")", {"x", ""}, R"(x "")", ""},
        {R"(x "a\qb")", {"x", "a\\qb"}, R"(x "a\qb")", ""},
        {R"(x "open)", {}, "", "a quoted string is not closed"},
        {R"(x "a"b)", {}, "", "a closing quote must be followed by a space"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        const SplitLine split = split_line(c.line);
        EXPECT_EQ(split.error, c.error);
        // Rows that expect an error leave words and code empty as filler, so those are not
        // compared.
        if (!c.error.empty()) continue;
        std::vector<std::string> words;
        for (const Word& word : split.words) words.push_back(word.text);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(split.code, c.code);
    }
}

TEST(SplitLineTest, WordsKnowWhereTheyStand) {
    const std::string line = R"(expect text "a b" == "a b")";
    const SplitLine split = split_line(line);
    // Stops the test here if words are missing, since the indexes below reach up to 4.
    ASSERT_EQ(split.words.size(), 5u);
    EXPECT_TRUE(split.words[2].quoted);
    EXPECT_FALSE(split.words[3].quoted);
    // The positions take in the quotes, which the word's text leaves out. Here begin is 12 and end
    // is 17, one past the closing quote, giving five characters.
    EXPECT_EQ(line.substr(split.words[2].begin, split.words[2].end - split.words[2].begin),
              "\"a b\"");
    EXPECT_EQ(line.substr(split.words[4].begin), "\"a b\"");
}

TEST(ReadLiteralTest, ReadsEachKindAndNothingElse) {
    struct Case {
        const char* text;
        bool quoted;
        const char* printed;  // what the value prints as; empty for no value
    };
    // Quoting decides before looks do, so a quoted 6 stays text. 2147483648 is one more than a
    // 32-bit int holds and gives no value rather than turning into a float.
    const Case cases[] = {
        {"6", false, "6"},          {"-3", false, "-3"},
        {"0.5", false, "0.5"},      {"1e3", false, "1000"},
        {"-.25", false, "-0.25"},   {"true", false, "true"},
        {"false", false, "false"},  {"none", false, "none"},
        {"text", true, "\"text\""}, {"6", true, "\"6\""},
        {"+5", false, ""},          {"0x10", false, ""},
        {"2147483648", false, ""},  {"12abc", false, ""},
        {"True", false, ""},        {"GameManager1.isSoundMute", false, ""},
        {"@dialog", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = read_literal(Word{c.text, c.quoted});
        EXPECT_EQ(value ? value->to_text() : "", c.printed);
    }
    // Printed text need not tell an int from a float, so the held type is asked for directly. The
    // decimal point makes 6.0 a float although its value is whole.
    EXPECT_TRUE(read_literal({"6"})->holds<int>());
    EXPECT_TRUE(read_literal({"6.0"})->holds<float>());
}

TEST(LastNumberTest, FindsTheLastNumberOfAnAnswer) {
    struct Case {
        const char* printed;
        std::optional<double> number;
    };
    // A number may start right after a letter, as in v1.25, and a minus counts only with a number
    // behind it. An exponent without digits is left off, so 2e reads as 2.
    const Case cases[] = {
        {"int 10", 10},      {"float 0.5", 0.5},
        {"-3", -3},          {"level_no_2_fail_count = int 7", 7},
        {"1e-3", 0.001},     {"[1, 2, 3]", 3},
        {"\"v1.25\"", 1.25}, {"true", std::nullopt},
        {"", std::nullopt},  {".5 and 2.", 2},
        {"x-.5", -0.5},      {"2e", 2},
        {"3E+2 -", 300},     {"a-b", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(last_number(c.printed), c.number);
    }
}

// An answer of any length is read in one pass: a number too long for a double reads as none
// rather than taking the console down.
TEST(LastNumberTest, LongAnswersAreReadWithoutRecursion) {
    const std::string digits(50000, '7');
    EXPECT_EQ(last_number("int " + digits), std::nullopt);
    // The overlong number must not end the search, or the 4 after it would be missed.
    EXPECT_EQ(last_number(digits + " then 4"), 4);
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "1.5e1 ";
    EXPECT_EQ(last_number(many), 15);
}

TEST(CompareTest, TextForEqualityNumbersForOrder) {
    struct Case {
        Comparison comparison;
        const char* printed;
        const char* expected;
        bool holds;
    };
    // Equality looks at the whole text, so "10" and "10.0" differ. Ordering takes the last number
    // of the printed side, so "int 10" is less than "10.5". A printed side without a number, like
    // "true", makes the comparison false without an error.
    const Case cases[] = {
        {Comparison::equal, "int 10", "int 10", true},
        {Comparison::equal, "int 10", "10", false},
        {Comparison::equal, "10", "10.0", false},
        {Comparison::not_equal, "int 10", "int 11", true},
        {Comparison::not_equal, "a", "a", false},
        {Comparison::less, "int 10", "10.5", true},
        {Comparison::less, "int 10", "10", false},
        {Comparison::less_equal, "0.1", "0.1", true},
        {Comparison::greater, "float 133.1", "133", true},
        {Comparison::greater, "-1", "0", false},
        {Comparison::greater_equal, "int -2", "-2", true},
        {Comparison::greater_equal, "true", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printed) + " " + std::string(comparison_text(c.comparison)) +
                     " " + c.expected);
        const Verdict verdict = compare(c.comparison, c.printed, c.expected);
        EXPECT_EQ(verdict.error, "");
        EXPECT_EQ(verdict.holds, c.holds);
    }
    // On the expected side a missing number is an error, and the message quotes the operand.
    EXPECT_EQ(compare(Comparison::less, "1", "one").error,
              "< needs a number after it, not \"one\"");
    for (const char* name : {"==", "!=", "<", "<=", ">", ">="}) {
        // Must hold before the result is dereferenced on the next line.
        ASSERT_TRUE(comparison_named(name));
        EXPECT_EQ(comparison_text(*comparison_named(name)), name);
    }
    EXPECT_FALSE(comparison_named("="));
}

TEST(PrintingTest, EntriesLogLinesAndSounds) {
    // The type picks which of the three value fields is printed; the others are ignored.
    EXPECT_EQ(pref_text({"k", engine::PrefType::int_value, -4, 0, ""}), "int -4");
    EXPECT_EQ(pref_text({"k", engine::PrefType::float_value, 0, 133.1f, ""}), "float 133.1");
    EXPECT_EQ(pref_text({"k", engine::PrefType::string_value, 0, 0, "say \"hi\""}),
              "string \"say \\\"hi\\\"\"");
    EXPECT_EQ(log_text({engine::LogLevel::debug, "loaded"}), "debug: loaded");
    // A line break inside the message is written as a backslash and an n, keeping the entry on one
    // line, and the carriage return at the end is dropped.
    EXPECT_EQ(log_text({engine::LogLevel::error, "two\nlines\r"}), "error: two\\nlines");
    EXPECT_EQ(sound_text({0, "main_camera", "click", 0.5f, false, true}),
              "click from main_camera volume 0.5");
    EXPECT_EQ(sound_text({0, "music", "theme", 1, true, false}), "theme from music volume 1 muted");
}

}  // namespace
}  // namespace app
