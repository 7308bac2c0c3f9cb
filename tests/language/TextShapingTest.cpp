#include <gtest/gtest.h>

#include <string>

#include "language/ArabicShaping.h"
#include "language/TextCase.h"
#include "language/Utf8.h"

namespace {

using language::decode_utf8;
using language::encode_utf8;
using language::shape_right_to_left;

TEST(Utf8, BrokenSequencesDecodeAsReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},
        {"\xF0\x9F\x99\x82", U"\U0001F642"},
        {"\xC3", U"\uFFFD"},              // cut short at the end
        {"\xE2\x82z", U"\uFFFDz"},        // cut short before a letter
        {"\x80x", U"\uFFFDx"},            // a stray continuation byte
        {"\xC0\xAF", U"\uFFFD"},          // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.bytes), c.decoded) << c.bytes;
    EXPECT_EQ(encode_utf8(U"a\u00E9\u0627\U0001F642"), "a\xC3\xA9\xD8\xA7\xF0\x9F\x99\x82");
}

TEST(ArabicShaping, JoinsLettersIntoTheirFormsAndReversesForDisplay) {
    // seen, lam, alef, meem: "salam", written from the right.
    const std::u32string shaped = decode_utf8(shape_right_to_left("\u0633\u0644\u0627\u0645"));
    // Read from the left: meem standing alone (alef never joins the letter after it), the final
    // lam-alef ligature, and seen in its initial form.
    EXPECT_EQ(shaped, U"\uFEE1\uFEFC\uFEB3");
}

TEST(ArabicShaping, KeepsNumbersReadingLeftToRightAndLinesInOrder) {
    // "level 12" on the first line, "meem" alone on the second.
    const std::u32string shaped =
        decode_utf8(shape_right_to_left("\u0645\u0631\u062D\u0644\u0629 12\n\u0645"));
    const auto line_break = shaped.find(U'\n');
    ASSERT_NE(line_break, std::u32string::npos);
    EXPECT_EQ(shaped.substr(0, 3), U"12 ");
    EXPECT_EQ(shaped.substr(line_break + 1), U"\uFEE1");
    EXPECT_EQ(shape_right_to_left(""), "");
}

TEST(ArabicShaping, LeavesLatinTextAsItIs) {
    EXPECT_EQ(shape_right_to_left("PLAY"), "PLAY");
}

TEST(TextCase, UpperCasesTheLettersOfEveryCasedScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "ENGLISH"},         {"Español", "ESPAÑOL"}, {"Français", "FRANÇAIS"},
        {"Português", "PORTUGUÊS"},     {"Türkçe", "TÜRKÇE"},   {"Русский", "РУССКИЙ"},
        {"Polski łódź", "POLSKI ŁÓDŹ"}, {"ıi", "II"},           {"αβγ", "ΑΒΓ"},
        {"العربية", "العربية"},         {"x 12!", "X 12!"},
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(language::upper_case(text), upper) << text;
}

}  // namespace
