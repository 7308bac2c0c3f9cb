/*
 * Follows the string-table manager from loading a file to answering a lookup. The selected number
 * picks a file by position, the file fills one dictionary of language IDs and one of texts, and
 * `GetText` needs both the selected language and the key to be found before it returns a
 * translation. Otherwise it falls back to the key, or to "Undefined" in development. The remaining
 * tests cover damaged files, whose errors must name the file, and the static instance, which has
 * to survive scene changes and yet give way when its world closes.
 */
#include "engine/core/Reflection.h"
#include "language/Language_Changer_Manager.h"

#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "engine/app/AppFacts.h"
#include "engine/prefs/PreferenceStore.h"
#include "language/ArabicShaping.h"
#include "language/LanguageFile.h"
#include "tests/support/FaultyFiles.h"

namespace {

// Plain letters in reading order, as a file stores them, not the joined forms used for display.
const std::string arabic_play = "\u0627\u0644\u0639\u0628";

// Slot 0 has no file; 1 English, 2 Spanish, 5 Arabic.
std::vector<engine::TextFileRef> game_like_files() {
    // The empty entries at 3 and 4 keep Arabic at position 5. The list has six slots, so 6 is the
    // first number past its end.
    return language_files({"", language_document(1, "English", {{"PLAY", "PLAY"}}),
                           language_document(2, "Español", {{"PLAY", "JUGAR"}}), "", "",
                           language_document(5, "العربية", {{"PLAY", arabic_play}})});
}

TEST(LanguageManager, ShapesLanguageFiveAndReturnsOtherLanguagesAsStored) {
    LanguageScene game(game_like_files());
    game.world.prefs().set_int("language_selected", 5);
    game.start();
    Language_Changer_Manager& manager = *Language_Changer_Manager::Instance();
    EXPECT_EQ(manager.GetText("PLAY"), language::shape_right_to_left(arabic_play));
    // Without this check the test would also pass if shaping returned its input unchanged.
    EXPECT_NE(manager.GetText("PLAY"), arabic_play);

    game.select(2);
    EXPECT_EQ(manager.GetText("PLAY"), "JUGAR");
    // A change replaces what was loaded: language 5 is gone from the dictionary, not kept beside
    // language 2.
    EXPECT_EQ(manager.lang_dictionary, (std::map<int, std::string>{{2, "Español"}}));
    EXPECT_TRUE(game.error_lines().empty());
}

// One kind of build and the answer it gives for a key that is in no table. `shown` is the answer
// for "Coins".
struct MissingCase {
    const char* name;
    bool development;
    engine::Platform platform;
    const char* shown;
};

class MissingText : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingText, ShowsUndefinedWhileDevelopingAndTheKeyToPlayers) {
    LanguageScene game(game_like_files());
    game.world.app().set_development_build(GetParam().development);
    game.world.app().set_platform(GetParam().platform);
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("Coins"), GetParam().shown);
    // Keys match exactly, case and all.
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("play"),
              std::string(GetParam().shown) == "Undefined" ? "Undefined" : "play");
}

// Either a development build or the editor platform is enough for "Undefined". The last argument
// names each case in the test output, so `name` must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingText,
    testing::Values(MissingCase{"release", false, engine::Platform::android, "Coins"},
                    MissingCase{"development", true, engine::Platform::android, "Undefined"},
                    MissingCase{"editor", false, engine::Platform::editor, "Undefined"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LanguageManager, LooksUpTheSelectionAfreshSoAFreshInstallFallsBackUntilAChoice) {
    LanguageScene game(game_like_files());
    game.start();  // nothing selected yet: slot 0, which holds no language
    EXPECT_EQ(Language_Changer_Manager::Instance()->Current_Language_Number, 0);
    game.world.prefs().set_int("language_selected", 2);  // written by the menu, not loaded
    // The lookup reads the preference, now 2, but the dictionaries still come from slot 0.
    // Language 2 is not among them, so the key comes back until `select` makes the manager load.
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("PLAY"), "PLAY");
    game.select(2);
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("PLAY"), "JUGAR");
}

TEST(LanguageManager, ANumberBeyondTheListLeavesBothDictionariesEmpty) {
    LanguageScene game(game_like_files());
    game.world.prefs().set_int("language_selected", 2);
    // Starts with Spanish loaded, so that empty dictionaries afterwards show they were cleared and
    // not merely left unfilled.
    game.start();
    // The slots run from 0 to 5: 6 is just past the end, 40 far past it and -1 before the start.
    // None of them counts as an error in the log.
    for (int number : {6, 40, -1}) {
        game.select(number);
        EXPECT_TRUE(Language_Changer_Manager::Instance()->lang_dictionary.empty()) << number;
        EXPECT_TRUE(Language_Changer_Manager::Instance()->key_text_dictionary.empty()) << number;
        EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("PLAY"), "PLAY") << number;
    }
    EXPECT_TRUE(game.error_lines().empty());
}

TEST(LanguageManager, AFileWhoseIdIsNotItsPositionLoadsButEveryLookupFallsBack) {
    LanguageScene game(language_files({"", language_document(1, "English", {}),
                                       language_document(3, "Français", {{"PLAY", "JOUER"}})}));
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    Language_Changer_Manager& manager = *Language_Changer_Manager::Instance();
    // The dictionary is keyed by the ID in the file, 3, while the lookup asks for the selected
    // position, 2. So "JOUER" is loaded and can be seen in the table, yet `GetText` does not reach
    // it.
    EXPECT_EQ(manager.lang_dictionary, (std::map<int, std::string>{{3, "Français"}}));
    EXPECT_EQ(manager.key_text_dictionary.at("PLAY"), "JOUER");
    EXPECT_EQ(manager.GetText("PLAY"), "PLAY");
    EXPECT_EQ(game.error_lines(),
              std::vector<std::string>{"language file \"lang_2.xml\" has the ID 3 but is "
                                       "language 2; none of its texts is found"});
}

// One unusable Spanish file and the exact error line expected for it. `fault` counts only when
// `xml` is null.
struct BadFileCase {
    const char* name;
    const char* xml;  // nullptr: the file on disk is as `fault` says
    const char* error;
    test_support::FileFault fault = test_support::FileFault::missing;
};

class BadLanguageFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadLanguageFile, WritesAnErrorNamingTheFileAndFallsBack) {
    const BadFileCase& c = GetParam();
    // Declared before the scene, so the folder outlives the world that reads from it.
    const test_support::ScratchFolder folder;
    auto files = game_like_files();
    // Both branches use the name "spanish.xml", so the messages read alike whether the file is in
    // memory or on disk. The size passed for the faulty file, 100 MB, is the 104857600 bytes
    // quoted by the too_large case.
    files[2] = c.xml ? engine::TextFile::in_memory("spanish.xml", c.xml)
                     : engine::TextFile::on_disk(
                           "spanish.xml",
                           test_support::make_faulty_file(folder.path() / "spanish.xml", c.fault,
                                                          100 * engine::megabytes),
                           language::largest_language_file);
    LanguageScene game(files);
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("PLAY"), "PLAY");
    // Compares the whole list, so a second error about the same file would fail the test too.
    EXPECT_EQ(game.error_lines(), std::vector<std::string>{c.error});
}

// The byte positions count from 0. In not_utf8, `<Language ID="2" LANG="` takes bytes 0 to 22 and
// "Espa" 23 to 26, so the lone \xF1 is byte 27; the "o" after it cannot continue a UTF-8 sequence.
// In not_xml the text "JUGAR" is 5 bytes long, so the parser reaches its end at byte 5 without
// having found an element.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLanguageFile,
    testing::Values(
        BadFileCase{"missing", nullptr,
                    "language file \"spanish.xml\" is missing or cannot be read"},
        BadFileCase{"folder", nullptr, "language file \"spanish.xml\" is missing or cannot be read",
                    test_support::FileFault::folder},
        BadFileCase{"device", nullptr, "language file \"spanish.xml\" is missing or cannot be read",
                    test_support::FileFault::device},
        BadFileCase{"too_large", nullptr,
                    "language file \"spanish.xml\" is 104857600 bytes, more than the 1 MB such "
                    "a file may hold; it is not read",
                    test_support::FileFault::too_large},
        BadFileCase{"not_utf8",
                    "<Language ID=\"2\" LANG=\"Espa\xF1ol\"><T key=\"PLAY\">JUGAR</T></Language>",
                    "language file \"spanish.xml\" is not valid UTF-8 (at byte 27)"},
        BadFileCase{"not_xml", "JUGAR",
                    "language file \"spanish.xml\" is not XML (No document element found at "
                    "byte 5)"},
        BadFileCase{"no_root", "<Strings ID=\"2\"/>",
                    "language file \"spanish.xml\" has no Language root"},
        BadFileCase{"malformed_id", "<Language ID=\"two\"><T key=\"PLAY\">JUGAR</T></Language>",
                    "language file \"spanish.xml\" has a malformed ID \"two\""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LanguageManager, ARepeatedKeyKeepsTheFirstTranslationAndTheRestOfTheFile) {
    LanguageScene game(language_files(
        {"", "",
         language_document(2, "Español",
                           {{"PLAY", "JUGAR"}, {"PLAY", "JUEGA"}, {"BACK", "VOLVER"}})}));
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("PLAY"), "JUGAR");
    // "BACK" stands after the repeated key, so finding it shows that reading went on past the
    // repeat.
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("BACK"), "VOLVER");
    EXPECT_EQ(game.error_lines(),
              std::vector<std::string>{"language file \"lang_2.xml\" repeats the key \"PLAY\"; "
                                       "its first translation is kept"});
}

TEST(LanguageManager, ReturningToTheSceneKeepsOneLiveManager) {
    LanguageScene game(game_like_files());
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    Language_Changer_Manager* first = Language_Changer_Manager::Instance();
    for (int visit = 0; visit < 2; ++visit) {
        // Each visit builds "menu" again and with it another manager, which must give way to the
        // first.
        game.world.load_scene("menu");
        game.world.run_frame();
        game.world.run_frame();
    }
    EXPECT_EQ(Language_Changer_Manager::Instance(), first);
    EXPECT_EQ(game.world.find_components<Language_Changer_Manager>().size(), 1u);
    // The first manager lives with the survivors and not in "menu", which is why reloading that
    // scene does not take it away.
    EXPECT_EQ(&first->object().scene(), &game.world.survivors());
    EXPECT_EQ(first->GetText("PLAY"), "JUGAR");
}

TEST(LanguageManager, AWorldClosedWithItsManagerMakesRoomForTheNextWorldsManager) {
    engine::reset_run_statics();
    {
        // The inner block ends this world, and its manager with it, before the statics are looked
        // at.
        engine::World closing;
        closing.create_scene("menu").create_object("manager").add<Language_Changer_Manager>();
        ASSERT_TRUE(Language_Changer_Manager::objCreated);
    }
    // Checked before the next `LanguageScene` is made, because its constructor resets the statics
    // and would hide a flag left set.
    EXPECT_FALSE(Language_Changer_Manager::objCreated);
    EXPECT_EQ(Language_Changer_Manager::Instance(), nullptr);

    LanguageScene next(game_like_files());
    next.world.prefs().set_int("language_selected", 2);
    next.start();
    ASSERT_NE(Language_Changer_Manager::Instance(), nullptr);
    EXPECT_EQ(Language_Changer_Manager::Instance()->GetText("PLAY"), "JUGAR");
}

TEST(LanguageManager, WordsAComponentWritesAreTranslatedOnceAManagerExists) {
    engine::reset_run_statics();
    // With the statics just reset there is no manager, and the words come back as given.
    EXPECT_EQ(translated_words("PLAY"), "PLAY");
    LanguageScene game(game_like_files());
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    EXPECT_EQ(translated_words("PLAY"), "JUGAR");
}

}  // namespace
