/*
 * Feeds XML from string literals to `read_language_file` and checks what comes back: the ID, the
 * name, the texts by key and the list of faults. The first tests use documents that still yield
 * texts, with or without faults beside them. The parameterized suite uses documents refused as a
 * whole, where the ID stays unset, the texts stay empty and exactly one fault tells why.
 */
#include "language/LanguageFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using language::read_language_file;

// One document mixes the forms a text can take: `Text` and `Label` elements both count, `&amp;` in
// a key is decoded to "&", CDATA keeps its angle brackets, and an empty element still makes an
// entry with an empty string.
TEST(LanguageFile, ReadsIdNameAndEveryChildWhateverItsElementName) {
    const auto table = read_language_file(R"(<?xml version="1.0" encoding="utf-8"?>
<Language ID="2" LANG="Español">
  <Text key="PLAY">JUGAR</Text>
  <Label key="Coins &amp; gems">Monedas y gemas</Label>
  <Text key="Back"><![CDATA[<VOLVER>]]></Text>
  <!-- a comment is no text -->
  <Text key="Empty"></Text>
</Language>)");
    EXPECT_TRUE(table.faults.empty());
    EXPECT_EQ(table.id, 2);
    EXPECT_EQ(table.name, "Español");
    EXPECT_EQ(table.texts, (std::map<std::string, std::string>{{"PLAY", "JUGAR"},
                                                               {"Coins & gems", "Monedas y gemas"},
                                                               {"Back", "<VOLVER>"},
                                                               {"Empty", ""}}));
}

TEST(LanguageFile, ARepeatedKeyKeepsItsFirstTranslationAndIsReported) {
    const auto table = read_language_file(
        R"(<Language ID="1" LANG="English"><T key="OK">first</T><T key="OK">second</T></Language>)");
    EXPECT_EQ(table.texts.at("OK"), "first");
    // ASSERT ends the test on a wrong count, so `faults[0]` is not read from an empty vector.
    ASSERT_EQ(table.faults.size(), 1u);
    EXPECT_EQ(table.faults[0], "repeats the key \"OK\"; its first translation is kept");
}

// A missing key and an empty key are treated alike. Each fault gives the text's position counted
// from 1, and the two skipped texts do not stop the third from being read.
TEST(LanguageFile, ATextWithoutAKeyIsSkippedAndTheRestIsRead) {
    const auto table = read_language_file(
        R"(<Language ID="1" LANG="English"><T>lost</T><T key="">lost too</T><T key="A">a</T></Language>)");
    EXPECT_EQ(table.texts, (std::map<std::string, std::string>{{"A", "a"}}));
    EXPECT_EQ(table.faults, (std::vector<std::string>{"has a text without a key (text 1, <T>)",
                                                      "has a text without a key (text 2, <T>)"}));
}

// `fault` holds only the beginning of the expected message, so a case need not repeat the parser's
// own wording.
struct BrokenFile {
    const char* name;
    const char* xml;
    const char* fault;
};

class BrokenLanguageFile : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenLanguageFile, NamesTheFaultAndOffersNoTexts) {
    const auto table = read_language_file(GetParam().xml);
    EXPECT_FALSE(table.id.has_value());
    EXPECT_TRUE(table.texts.empty());
    ASSERT_EQ(table.faults.size(), 1u);
    // `rfind` with position 0 can match only at the start, which makes this a prefix test: "is not
    // XML (" accepts whatever reason follows the bracket.
    EXPECT_EQ(table.faults[0].rfind(GetParam().fault, 0), 0u) << table.faults[0];
}

// The whole ID attribute has to be a number: "5x" and " 5" are refused although a lenient
// conversion would read 5 from both, and 99999999999 is beyond a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLanguageFile,
    testing::Values(
        BrokenFile{"empty", "", "is not XML (No document element found at byte 0)"},
        BrokenFile{"not_xml", "PLAY=JUGAR\n", "is not XML ("},
        BrokenFile{"unclosed", R"(<Language ID="1" LANG="x"><T key="a">b</T>)", "is not XML ("},
        BrokenFile{"other_root", R"(<Strings ID="1"><T key="a">b</T></Strings>)",
                   "has no Language root"},
        BrokenFile{"no_id", R"(<Language LANG="x"><T key="a">b</T></Language>)", "has no ID"},
        BrokenFile{"word_id", R"(<Language ID="five"><T key="a">b</T></Language>)",
                   "has a malformed ID \"five\""},
        BrokenFile{"empty_id", R"(<Language ID=""><T key="a">b</T></Language>)",
                   "has a malformed ID \"\""},
        BrokenFile{"trailing_id", R"(<Language ID="5x"><T key="a">b</T></Language>)",
                   "has a malformed ID \"5x\""},
        BrokenFile{"spaced_id", R"(<Language ID=" 5"><T key="a">b</T></Language>)",
                   "has a malformed ID \" 5\""},
        BrokenFile{"huge_id", R"(<Language ID="99999999999"><T key="a">b</T></Language>)",
                   "has a malformed ID \"99999999999\""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
