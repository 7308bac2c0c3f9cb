/*
 * Tests the two store screens, single items and packs, as they are drawn by an immediate-mode
 * interface. The scene helper creates either kind closed; a test stores a balance, opens the
 * screen, presses buttons by their drawn names and runs frames. Because buttons exist only as
 * items declared during a frame, a press takes effect in the next frame and changed text shows
 * once the screen has been drawn again. Results are read from the saved values, the screen's
 * message, the coin display and the drawn items.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "menus/store.h"
#include "menus/store1.h"
#include "menus/test_weapon_selection.h"
#include "menus/weapon_selection.h"
#include "startup/SavedGame.h"

namespace {

// A closed store screen of either kind in a menu scene with a coin display; opening it runs a
// frame, so the screen has drawn itself once.
struct StoreScreenScene : ShopScene {
    // The cast gives both branches of the conditional the base pointer type. The object they are
    // added to is built by its own initialiser, which runs first because it is declared before
    // screen.
    explicit StoreScreenScene(bool packs)
        : screen(packs ? static_cast<StoreScreen*>(&screen_object.add<store1>())
                       : &screen_object.add<store>()) {}

    void open() {
        screen_object.set_active(true);
        world.run_frame();
    }
    // As the console and a tap do: the button learns of it at its next declaration.
    void press(const std::string& name) {
        std::string why;
        // Fails with the interface's own reason, for example when a button of that name is not
        // drawn.
        ASSERT_TRUE(gui().press(name, &why)) << name << ": " << why;
        world.run_frame();
    }
    engine::ImmediateGui& gui() { return world.service<engine::ImmediateGui>(); }
    std::string drawn(const std::string& name) {
        const engine::GuiItem* item = gui().find(name);
        // A marker instead of an empty string, so that a missing item cannot be mistaken for one
        // with no text.
        return item ? item->text : "<not drawn>";
    }
    int pref(const saved::Fixed<int>& entry) { return entry.get(world.prefs()); }
    void set(const saved::Fixed<int>& entry, int value) { entry.set(world.prefs(), value); }

    show_values& coins = display(value_type::coins, "coins");
    engine::SceneObject& screen_object = child("screen", false);
    StoreScreen* screen;
};

// Runs for both kinds of screen. The 480 coins are stored beforehand and have to survive, while
// the absent counts are filled in with 3 med kits and 2 air strikes.
TEST(StoreScreens, OpeningWritesTheFirstStartValuesThatAreAbsentAndKeepsTheOthers) {
    for (const bool packs : {false, true}) {
        StoreScreenScene scene(packs);
        scene.set(saved::total_coins, 480);
        scene.open();
        EXPECT_EQ(scene.pref(saved::total_coins), 480);
        EXPECT_EQ(scene.pref(saved::medic_pack_count), 3);
        EXPECT_EQ(scene.pref(saved::air_strike_count), 2);
        // Presence is checked apart from the value, because a first-start value of 0 could look
        // the same as an entry that was never written.
        EXPECT_TRUE(saved::armour_selected.present(scene.world.prefs()));
        EXPECT_EQ(scene.pref(saved::armour_selected), 0);
        EXPECT_TRUE(saved::armour_equipped.present(scene.world.prefs()));
        EXPECT_EQ(scene.pref(saved::armour_equipped), 0);
        EXPECT_EQ(scene.drawn("screen_coins"), "Coins: 480");
    }
    // With no balance stored, opening the screen writes the starting 10 coins.
    StoreScreenScene fresh(false);
    fresh.open();
    EXPECT_EQ(fresh.pref(saved::total_coins), 10);
}

// One button press: the balance before it, and the balance, stock and message expected after it.
struct Purchase {
    const char* what;
    // Chooses the screen: true for store1 with its packs, false for store with single items.
    bool packs;
    const char* button;
    int coins_before;
    int coins_after;
    int medic_after;
    int air_strike_after;
    int armour_after;
    const char* message;
};

// From 3 med kits, 2 air strikes and no vest.
constexpr Purchase purchases[] = {
    {"a med kit", false, "screen_buy_medic", 100, 50, 4, 2, 0, "Bought: MED KIT"},
    {"an air strike for the whole balance", false, "screen_buy_air_strike", 90, 0, 3, 3, 0,
     "Bought: AIR STRIKE"},
    {"the vest", false, "screen_buy_armour", 700, 100, 3, 2, 1, "Bought: ARMOUR"},
    {"ten med kits", true, "screen_buy_medic_10", 400, 20, 13, 2, 0, "Bought: MED KITS x10"},
    {"five air strikes", true, "screen_buy_air_strike_5", 400, 0, 3, 7, 0,
     "Bought: AIR STRIKES x5"},
    {"a med kit one coin short", false, "screen_buy_medic", 49, 49, 3, 2, 0, "Not enough coins"},
    {"the vest one coin short", true, "screen_buy_armour", 599, 599, 3, 2, 0, "Not enough coins"},
};

// The rows fix the prices through their balances: 100 to 50 makes a med kit 50, and 400 to 20
// makes ten of them 380. A balance equal to the price is enough, as 90 for an air strike shows,
// while one coin less changes nothing but the message.
TEST(StoreScreens, ABuyButtonPaysWithCoinsAndAddsTheItemsOrBuysNothingWhenCoinsAreShort) {
    for (const Purchase& p : purchases) {
        StoreScreenScene scene(p.packs);
        scene.set(saved::total_coins, p.coins_before);
        scene.open();
        scene.press(p.button);
        EXPECT_EQ(scene.pref(saved::total_coins), p.coins_after) << p.what;
        EXPECT_EQ(scene.pref(saved::medic_pack_count), p.medic_after) << p.what;
        EXPECT_EQ(scene.pref(saved::air_strike_count), p.air_strike_after) << p.what;
        EXPECT_EQ(scene.pref(saved::armour_equipped), p.armour_after) << p.what;
        // Buying the vest sets the equipped entry and leaves the selected one alone.
        EXPECT_EQ(scene.pref(saved::armour_selected), 0) << p.what;
        EXPECT_EQ(scene.screen->message, p.message) << p.what;
        // The separate coin display is already up to date in the frame that handled the press.
        EXPECT_EQ(scene.coins.text->text, std::to_string(p.coins_after)) << p.what;
        // Heard whether or not it bought.
        EXPECT_EQ(scene.sound->clicks, 1) << p.what;
        // The screen's own coin line is checked only after one more frame, when it has been drawn
        // with the new balance.
        scene.world.run_frame();
        EXPECT_EQ(scene.drawn("screen_coins"), "Coins: " + std::to_string(p.coins_after)) << p.what;
    }
}

// The balance is large enough for three vests, so the refusal cannot be due to a lack of coins.
// The first press takes 600 of 2000, and the second leaves 1400 untouched.
TEST(StoreScreens, AWornVestIsNotSoldAgain) {
    StoreScreenScene scene(false);
    scene.set(saved::total_coins, 2000);
    scene.open();
    scene.press("screen_buy_armour");
    scene.world.run_frame();
    EXPECT_EQ(scene.drawn("screen_armour_in_stock"), "EQUIPPED");
    scene.press("screen_buy_armour");
    EXPECT_EQ(scene.pref(saved::total_coins), 1400);
    EXPECT_EQ(scene.screen->message, "EQUIPPED");
}

TEST(StoreScreens, TheBalanceIsReadWhenBuyingNotWhenOpening) {
    StoreScreenScene scene(false);
    // Too little for a 50-coin med kit, so a screen that kept the balance from opening would
    // refuse. With 70 read at the press, 20 are left.
    scene.set(saved::total_coins, 20);
    scene.open();
    // Coins won elsewhere while the screen is open.
    scene.set(saved::total_coins, 70);
    scene.press("screen_buy_medic");
    EXPECT_EQ(scene.pref(saved::total_coins), 20);
    EXPECT_EQ(scene.pref(saved::medic_pack_count), 4);
}

TEST(StoreScreens, ATapOnABuyButtonBuysAndBackOrEscapeClosesTheScreen) {
    StoreScreenScene scene(true);
    scene.set(saved::total_coins, 200);
    scene.open();
    const engine::GuiItem* buy = scene.gui().find("screen_buy_medic_5");
    ASSERT_NE(buy, nullptr);
    // The tap is aimed at the rectangle from the last drawn frame, so the screen has to be open
    // and drawn before this.
    scene.world.input().queue_tap(buy->rect.center());
    scene.world.run_frame();
    scene.world.run_frame();
    // Three med kits from the first start plus the pack of five, paid for with the whole 200
    // coins.
    EXPECT_EQ(scene.pref(saved::medic_pack_count), 8);
    EXPECT_EQ(scene.pref(saved::total_coins), 0);

    scene.press("screen_back");
    EXPECT_FALSE(scene.screen_object.active_self());
    // Items are declared anew in each frame, so the closed screen's buttons are gone only after
    // another one has run.
    scene.world.run_frame();
    EXPECT_TRUE(scene.gui().items().empty());
    EXPECT_FALSE(scene.logged_errors());

    // Escape leaves it too.
    scene.open();
    // A key press goes through the input queue and is handled in the next frame, unlike a button
    // pressed by name through the interface.
    scene.world.input().queue_key("escape", true);
    scene.world.run_frame();
    EXPECT_FALSE(scene.screen_object.active_self());
    EXPECT_EQ(scene.sound->clicks, 3) << "the purchase, back and Escape";
}

// The debug weapon screen's buttons open the two screens, and are drawn only while the weapon
// selection is not open.
TEST(StoreScreens, TheDebugWeaponScreenOpensEach) {
    StoreScreenScene scene(false);
    // A second screen beside the one the helper made, so that the debug screen has one of each
    // kind to open.
    engine::SceneObject& packs = scene.child("packs", false);
    packs.add<store1>();
    auto& debug = scene.child("debug").add<test_weapon_selection>();
    debug.store_screen = &scene.screen_object;
    debug.store1_screen = &packs;
    scene.world.run_frame();
    EXPECT_EQ(scene.drawn("open_store"), "store");
    scene.press("open_store");
    scene.press("open_store1");
    EXPECT_TRUE(scene.screen_object.active_self());
    EXPECT_TRUE(packs.active_self());
    // Item names begin with the name of the object that draws them, so "packs" and "screen" can be
    // open together without their buttons clashing.
    EXPECT_EQ(scene.drawn("packs_buy_medic_10"), "BUY 380");

    // A static flag, so setting it here hides the debug buttons without building a weapon
    // selection.
    weapon_selection::is_weapon_selection = true;
    scene.world.run_frame();
    EXPECT_EQ(scene.drawn("open_store"), "<not drawn>");
    // Clears the flag again, as it would otherwise stay set for tests that run later in the same
    // process.
    weapon_selection::reset_run();
}

}  // namespace
