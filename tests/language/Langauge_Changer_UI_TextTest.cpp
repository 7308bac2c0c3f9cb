/*
 * Exercises a translated label through full openings of its panel. The scene holds English and
 * Spanish tables in which "JUGAR" is both the Spanish for "PLAY" and a key of its own, so a label
 * that looked up the words it shows would end on the wrong text. The language is chosen through
 * the stored preference, and closing and reopening the panel makes the label show it.
 */
#include "engine/core/Reflection.h"
#include "language/Langauge_Changer_UI_Text.h"

#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Widgets.h"

namespace {

struct LabelledScene : LanguageScene {
    LabelledScene()
        : LanguageScene(language_files(
              {"", language_document(1, "English", {{"PLAY", "PLAY"}, {"JUGAR", "PLAY AGAIN"}}),
               language_document(2, "Español",
                                 {{"PLAY", "JUGAR"}, {"JUGAR", "JUGAR OTRA VEZ"}})})) {
        // Runs inside `start`, so `label` and `translator` are null before that. "PLAY" is written
        // before the translator is added, ready to be taken as its key. The lambda holds `this`,
        // so the scene must not be copied or moved.
        extra = [this](engine::Scene& scene) {
            engine::SceneObject& panel = scene.create_object("panel");
            engine::SceneObject& object = panel.add_child("label");
            label = &object.add<engine::Text>();
            label->text = "PLAY";
            translator = &object.add<Langauge_Changer_UI_Text>();
        };
    }

    engine::Text* label = nullptr;
    Langauge_Changer_UI_Text* translator = nullptr;
};

TEST(TranslatedLabel, ShowsTheNewLanguageAfterAChangeAndNeverTranslatesATranslation) {
    LabelledScene game;
    game.world.prefs().set_int("language_selected", 2);
    game.start();
    EXPECT_EQ(game.label->text, "JUGAR");
    EXPECT_EQ(game.translator->temp, "PLAY");

    engine::SceneObject& panel = *game.world.find_object("panel");
    panel.set_active(false);
    panel.set_active(true);  // "JUGAR" is a key too, but the label still stands for "PLAY"
    EXPECT_EQ(game.label->text, "JUGAR");

    // Looking up the shown "JUGAR" in the English table would give "PLAY AGAIN"; "PLAY" can only
    // come from the kept key.
    game.select(1);
    panel.set_active(false);
    panel.set_active(true);
    EXPECT_EQ(game.label->text, "PLAY");
    EXPECT_EQ(game.translator->key(), "PLAY");
}

TEST(TranslatedLabel, WithoutAManagerLeavesTheLabelAndTakesItsKeyLater) {
    engine::World world;
    // This test builds its own world without `LanguageScene`, so it has to clear the run-wide
    // statics itself.
    engine::reset_run_statics();
    engine::SceneObject& object = world.create_scene("menu").create_object("label");
    auto& label = object.add<engine::Text>();
    label.text = "PLAY";
    auto& translator = object.add<Langauge_Changer_UI_Text>();
    EXPECT_EQ(label.text, "PLAY");
    // Nothing has been saved as the original word yet, but `key` still answers with "PLAY".
    EXPECT_FALSE(translator.save_orignal_word);
    EXPECT_EQ(translator.key(), "PLAY");
}

TEST(TranslatedLabel, OnlyWordsAreWorthTranslating) {
    // One letter of any script is enough, as in "x5" or the lone alef; digits, signs and spaces
    // alone are not.
    for (const char* words : {"PLAY", "x5", "Done", "ESPAÑOL", "\u0627"}) {
        EXPECT_TRUE(Langauge_Changer_UI_Text::worth_translating(words)) << words;
    }
    for (const char* sign : {"", "12", "00:00", "<", "+", "-", "99%", " ."}) {
        EXPECT_FALSE(Langauge_Changer_UI_Text::worth_translating(sign)) << sign;
    }
}

}  // namespace
