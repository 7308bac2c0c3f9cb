#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "menus/ShopPrices.h"
#include "tests/scenes/GameSceneFixture.h"

namespace {

// The weapon shop of the real main menu, opened from the main panel.
class WeaponShopScene : public GameSceneFixture, public testing::Test {
protected:
    WeaponShopScene() {
        open("main_menu");
        press("weapons_button");
    }
    int selected() { return world.prefs().get_int("weapon_sel_1"); }
};

TEST_F(WeaponShopScene, PlayShowsOnlyOnTheOwnedFaceOfAWeaponPage) {
    world.prefs().set_int("total_coins", 10);
    for (int browsed = 2; browsed <= 4; ++browsed) {
        press("next_button");
        SCOPED_TRACE(browsed);
        EXPECT_TRUE(active("weapon_page_" + std::to_string(browsed)));
        EXPECT_FALSE(active("play_button")) << "an unpaid weapon cannot be taken into a mission";
    }
    // A press on the hidden button reports false and leaves the selection at weapon 1.
    EXPECT_FALSE(press("play_button"));
    EXPECT_EQ(selected(), 1);

    // The fourth press wraps from page 4 back to page 1.
    press("next_button");
    ASSERT_TRUE(active("weapon_page_1"));
    ASSERT_TRUE(press("play_button"));
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(active("loading_panel"));
    EXPECT_EQ(times_played("weapon_equip_btn"), 1);
}

TEST_F(WeaponShopScene, TheOwnedFaceShowsTheWeaponsLevels) {
    world.prefs().set_int("weapon_1_damage", 3);
    world.prefs().set_int("weapon_1_clipsize", 2);
    press("back_button");
    press("weapons_button");
    engine::SceneObject& page = object("weapon_page_1");
    EXPECT_FLOAT_EQ(page.find_child("unlocked/damage_level/bar")->get<engine::Image>()->fill_amount,
                    0.6f);
    EXPECT_TRUE(page.find_child("unlocked/clipsize_level/blip_2")->active_self());
    EXPECT_FALSE(page.find_child("unlocked/clipsize_level/blip_3")->active_self());
    // The price of the next clip level, as the shop's table has it.
    EXPECT_EQ(page.find_child("unlocked/clipsize_level/price")->get<engine::Text>()->text,
              std::to_string(shop_prices(world).upgrade("clipsize")->prices.at(3)));
}

// The clip's upgrade price carries its coin while there is a price, and loses it at the last
// level, where the price is blank.
TEST_F(WeaponShopScene, ThePriceCoinShowsOnlyBesideAPrice) {
    engine::SceneObject& clip = *object("weapon_page_1").find_child("unlocked/clipsize_level");
    const auto coin_alpha = [&] {
        world.run_frame();
        return clip.find_child("price/coin_icon")->get<engine::Image>()->color.a;
    };
    EXPECT_FLOAT_EQ(coin_alpha(), 1.0f);
    auto& price = *clip.find_child("price")->get<engine::Text>();
    for (const char* blank : {"", "MAX"}) {
        price.text = blank;
        EXPECT_FLOAT_EQ(coin_alpha(), 0.0f) << blank;
    }
}

}  // namespace
