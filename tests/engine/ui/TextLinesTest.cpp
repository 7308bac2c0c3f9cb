#include <gtest/gtest.h>

#include "engine/ui/TextLines.h"

namespace engine {
namespace {

// Ten units a letter (a code point), whatever the script.
int ten_a_letter(std::string_view text) {
    int letters = 0;
    for (char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return letters * 10;
}

using Lines = std::vector<std::string>;

// Arabic words of one, two, three and four letters, in display order as the shaping gives them.
const std::string w1 = "\xd8\xa8", w2 = "\xd8\xa8\xd8\xaa", w3 = "\xd8\xa8\xd8\xaa\xd8\xab",
                  w4 = "\xd8\xa8\xd8\xaa\xd8\xab\xd8\xac";

TEST(TextLines, LeftToRightLinesFillFromTheStart) {
    EXPECT_EQ(break_lines("one two three four", 100, ten_a_letter),
              (Lines{"one two", "three four"}));
    EXPECT_EQ(break_lines("a extraordinarily b", 50, ten_a_letter),
              (Lines{"a", "extraordinarily", "b"}));
    EXPECT_EQ(break_lines("one two\nthree", 200, ten_a_letter), (Lines{"one two", "three"}));
}

TEST(TextLines, RightToLeftLinesTakeTheFirstWordsFromTheRightEnd) {
    // Read right to left, the sentence is w1 w2 w3 w4; the top line holds its first words.
    const std::string shown = w4 + " " + w3 + " " + w2 + " " + w1;
    EXPECT_EQ(break_lines(shown, 80, ten_a_letter), (Lines{w3 + " " + w2 + " " + w1, w4}));
    EXPECT_EQ(break_lines(shown, 40, ten_a_letter), (Lines{w2 + " " + w1, w3, w4}));
    EXPECT_EQ(break_lines(shown, 1000, ten_a_letter), (Lines{shown}));
}

TEST(TextLines, TheScriptDecidesTheDirection) {
    EXPECT_TRUE(reads_right_to_left(w1));
    // The presentation forms the shaping gives, and a number among the letters.
    EXPECT_TRUE(reads_right_to_left("10 \xef\xba\x8e"));
    EXPECT_FALSE(reads_right_to_left("PLAY \xd0\x98\xd0\x93\xd0\xa0\xd0\x90"));
    // A cut-off sequence at the end is no letter and no fault.
    EXPECT_FALSE(reads_right_to_left("x\xd8"));
}

}  // namespace
}  // namespace engine
