/*
 * Feeds small language files to check_language_files and compares the problems it returns, then
 * looks through the keys that game_label_keys gathers from the scenes. A file's index in the
 * vector is its position and has to equal the ID in its XML, so index 0 is filled with a null
 * entry. The tests use files held in memory, except for one disk path that does not exist.
 */
#include "tools/LanguageCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

engine::TextFileRef file(const std::string& name, const std::string& xml) {
    return engine::TextFile::in_memory(name, xml);
}

// The second string says where the label stands; the check repeats it in brackets after a
// translation that is empty.
const std::vector<LabelKey> play_and_back{{"PLAY", "menu:canvas/play"},
                                          {"BACK", "menu:canvas/back"}};

TEST(LanguageCheck, AcceptsFilesThatTranslateEveryKeyAtTheirPosition) {
    const std::vector<engine::TextFileRef> files{
        nullptr,
        file(
            "en.xml",
            R"(<Language ID="1" LANG="English"><T key="PLAY">PLAY</T><T key="BACK">BACK</T></Language>)")};
    EXPECT_TRUE(check_language_files(files, play_and_back).empty());
}

// Comparing the whole vector also fixes the order: files by position, and within es.xml the
// repeated key before the empty one. A file that cannot be parsed or read gives one problem, not
// one more for each key. "JOUER" is five bytes long, hence byte 5.
TEST(LanguageCheck, NamesEveryFaultyFileAndEveryMissingTranslation) {
    const std::vector<engine::TextFileRef> files{
        nullptr,
        file(
            "en.xml",
            R"(<Language ID="2" LANG="English"><T key="PLAY">PLAY</T><T key="BACK">BACK</T></Language>)"),
        file(
            "es.xml",
            R"(<Language ID="2" LANG="Español"><T key="PLAY">JUGAR</T><T key="PLAY">JUEGA</T><T key="BACK"></T></Language>)"),
        file("fr.xml", "JOUER"),
        engine::TextFile::on_disk("de.xml", "no/such/folder/de.xml", 1024)};
    EXPECT_EQ(
        check_language_files(files, play_and_back),
        (std::vector<std::string>{"en.xml: has the ID 2 but stands at position 1",
                                  "es.xml: repeats the key \"PLAY\"; its first translation is kept",
                                  "es.xml: translates \"BACK\" as nothing (menu:canvas/back)",
                                  "fr.xml: is not XML (No document element found at byte 5)",
                                  "de.xml: is missing or cannot be read"}));
}

TEST(LanguageCheck, FindsTheLabelsOfHiddenPanelsInEveryScene) {
    const std::vector<LabelKey> keys = game_label_keys();
    // A match at position 0 makes this a prefix test, and the colon keeps scene "1" from also
    // matching a scene such as "10".
    const auto has = [&](const std::string& key, const std::string& scene) {
        return std::any_of(keys.begin(), keys.end(), [&](const LabelKey& label) {
            return label.key == key && label.where.rfind(scene + ":", 0) == 0;
        });
    };
    EXPECT_TRUE(has("AGREE", "preloading"));
    EXPECT_TRUE(has("PLAY", "main_menu"));
    EXPECT_TRUE(has("SELECT LEVEL", "main_menu"));  // a panel hidden when the menu opens
    EXPECT_TRUE(has("MISSION FAILED", "1"));
    // Numbers read the same in every language and carry no translation.
    EXPECT_FALSE(has("1", "main_menu"));
}

}  // namespace
