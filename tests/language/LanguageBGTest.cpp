/*
 * Builds a small languages panel and checks what its flags show each time it opens: the language's
 * own name in capitals, and full opacity for the current language only. A click on a flag goes
 * through its button to the localization service and to the stored preference. The dimming is read
 * after the panel has been closed and opened again, so the tests call `reopen` before they look at
 * it.
 */
#include "language/LanguageBG.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Widgets.h"
#include "language/ArabicShaping.h"
#include "services/Localization.h"

namespace {

// A languages panel with one flag button per name, each with its label as first child.
struct FlagPanel {
    explicit FlagPanel(const std::vector<std::string>& names) {
        panel = &world.create_scene("menu").create_object("languages_panel");
        // The panel stays closed while it is filled, so `LanguageBG` first opens with its complete
        // `Flag` list.
        panel->set_active(false);
        flags = &panel->add<LanguageBG>();
        for (const std::string& name : names) {
            engine::SceneObject& flag = panel->add_child("flag_" + name);
            flag.add_child("label").add<engine::Text>();
            flag.add<engine::Image>();
            flag.add<engine::Button>();
            flag.add<LanguageSetter>().language_name = name;
            flags->Flag.push_back(&flag);
        }
    }

    std::string label(std::size_t i) const {
        return flags->Flag[i]->find_child("label")->get<engine::Text>()->text;
    }
    float alpha(std::size_t i) const { return flags->Flag[i]->get<engine::Image>()->color.a; }
    // Closes first so that showing the panel is a real change even when it was already open.
    void reopen() {
        panel->set_active(false);
        panel->set_active(true);
    }

    engine::World world;
    engine::SceneObject* panel = nullptr;
    LanguageBG* flags = nullptr;
};

TEST(LanguageFlags, NameEveryFlagInUpperCaseAndLightTheCurrentLanguage) {
    FlagPanel languages({"English", "Español", "العربية"});
    languages.reopen();
    EXPECT_EQ(languages.label(0), "ENGLISH");
    EXPECT_EQ(languages.label(1), "ESPAÑOL");
    // Arabic has no capitals, so what changes here is the shaping for display, not the case.
    EXPECT_EQ(languages.label(2), language::shape_right_to_left("العربية"));
    // Nothing has been chosen in this new world, and English is the language lit. The others are
    // dimmed to 100 of 255, about 0.39.
    EXPECT_FLOAT_EQ(languages.alpha(0), 1.0f);
    EXPECT_FLOAT_EQ(languages.alpha(1), 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(languages.alpha(2), 100.0f / 255.0f);
}

TEST(LanguageFlags, APressedFlagSwitchesThePackageWhichTheNextOpeningShows) {
    FlagPanel languages({"English", "Español"});
    languages.reopen();
    languages.flags->Flag[1]->get<engine::Button>()->click();
    EXPECT_EQ(languages.world.service<services::Localization>().current_language(), "Español");
    // The choice has to reach the preference as well as the running service, or it would not
    // outlast the run.
    EXPECT_EQ(languages.world.prefs().get_string("localization_package_language"), "Español");
    languages.reopen();
    EXPECT_FLOAT_EQ(languages.alpha(0), 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(languages.alpha(1), 1.0f);
}

}  // namespace
