/*
 * Checks the text displays that show stored values and the reward pop-up that covers a menu panel.
 * Displays read the preferences when their object is activated and again on refresh_all, so tests
 * store values first and activate or refresh afterwards. Where a text must stay untouched, it is
 * preset to "authored" and compared with that. The pop-up test follows one panel being hidden and
 * then restored.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/reward_coins.h"
#include "menus/show_values.h"

namespace {

TEST(ValueDisplay, ShowsTheStoredValueOfItsType) {
    ShopScene scene;
    auto& prefs = scene.world.prefs();
    prefs.set_int("total_coins", 125);
    prefs.set_int("medic_pack_count", 3);
    prefs.set_int("air_strike_count", 2);
    EXPECT_EQ(scene.display(value_type::coins, "coins").text->text, "125");
    EXPECT_EQ(scene.display(value_type::medic, "medic").text->text, "3");
    EXPECT_EQ(scene.display(value_type::airstrike, "air").text->text, "2");
    // The coins display already reads 125, so the 7 proves that refresh_all reaches displays that
    // are already showing.
    prefs.set_int("total_coins", 7);
    show_values::refresh_all(scene.world);
    EXPECT_EQ(scene.text_of("coins"), "7");
}

TEST(ValueDisplay, AnUnknownTypeLogsAndKeepsItsText) {
    ShopScene scene;
    auto& holder = scene.child("display", false);
    auto& shown = holder.add<show_values>();
    // The number 7 is written through the field by name because value_type has no such case. It
    // has to be there before activation, which is when the type is looked at.
    ASSERT_TRUE(engine::set_field(shown, "type", 7));
    shown.text = &holder.add<engine::Text>();
    shown.text->text = "authored";
    holder.set_active(true);
    EXPECT_EQ(shown.text->text, "authored");
    EXPECT_TRUE(scene.logged("select your type"));
}

TEST(ValueDisplay, StarsAddTheDigitsAfterTheFirstCharacter) {
    // 30 counted characters: ten 1s, ten 2s and ten letters, each letter counting -1.
    const std::string counted =
        "x" + std::string(10, '1') + std::string(10, '2') + std::string(10, 'a');
    // Each counted string gives 10 + 20 - 10 = 20, so three of them make 60. The leading "x" is
    // skipped. Only the first 31 characters matter, so the appended "999" adds nothing, while a
    // string of 30 characters is one short and leaves the text alone, as an empty one does.
    const struct {
        std::string first;
        const char* shown;
    } cases[] = {
        {counted, "60"},
        {counted + "999", "60"},
        {counted.substr(0, 30), "authored"},
        {"", "authored"},
    };
    for (const auto& c : cases) {
        ShopScene scene;
        scene.world.prefs().set_string("stars_value1", c.first);
        // The second and third strings stay complete, so one short string is enough to stop the
        // whole sum.
        scene.world.prefs().set_string("stars_value2", counted);
        scene.world.prefs().set_string("stars_value3", counted);
        auto& holder = scene.child("stars", false);
        auto& shown = holder.add<show_values>();
        shown.shown_type = value_type::stars;
        shown.text = &holder.add<engine::Text>();
        shown.text->text = "authored";
        holder.set_active(true);
        // The length tells the cases apart in a failure message: 31, 34, 30 and 0.
        EXPECT_EQ(shown.text->text, c.shown) << c.first.size();
    }
}

TEST(RewardPopUp, CoversTheShownPanelAndGivesItBack) {
    ShopScene scene;
    auto& pop_up_object = scene.child("reward", false);
    auto& pop_up = pop_up_object.add<reward_coins>();
    pop_up.main_menu_panel = &scene.child("main", false);
    // Settings is the only one of the four panels that is active, so it is the one the pop-up has
    // to find, hide and remember in prev_panel.
    pop_up.setting_menu_panel = &scene.child("settings", true);
    pop_up.level_selection_panel = &scene.child("levels", false);
    pop_up.character_Selection = &scene.child("weapons", false);
    pop_up_object.set_active(true);
    EXPECT_FALSE(pop_up.setting_menu_panel->active_self());
    EXPECT_EQ(pop_up.prev_panel.get(), pop_up.setting_menu_panel.get());
    // Closing uses the remembered panel: the pop-up hides itself and settings shows again, with
    // one click heard.
    pop_up.ok_pressed();
    EXPECT_FALSE(pop_up_object.active_self());
    EXPECT_TRUE(pop_up.setting_menu_panel->active_self());
    EXPECT_EQ(scene.sound->clicks, 1);
}

}  // namespace
