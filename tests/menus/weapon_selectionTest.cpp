/*
 * Checks the weapon selection panel: which page it opens on, how browsing wraps, what a purchase
 * changes and where the buttons lead. The fixture builds four pages on an inactive panel, numbered
 * from 1 with an empty slot 0. The page on screen (current_weapon) and the stored choice
 * (weapon_sel_1) are separate: browsing moves only the first, while buying or starting the mission
 * stores it. Tests therefore store preferences, call open(), browse to a page and then act on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/guns.h"
#include "menus/weapon_selection.h"
#include "mission/GameManager.h"
#include "startup/game_data.h"
#include "tests/support/SaveOnFile.h"

namespace {

constexpr int weapon_count = 4;

// The selection panel with four weapon pages, each with a locked face carrying its price label
// and an owned face, page indicators, a not-enough-coins panel, the loading screen, the upgrade
// panel and a coin display.
struct WeaponShop : ShopScene {
    explicit WeaponShop(std::unique_ptr<engine::PreferenceStore> prefs = nullptr)
        : ShopScene(std::move(prefs)) {
        // The pages must exist before the lists are handed to the component further down.
        for (int weapon = 1; weapon <= weapon_count; ++weapon) add_page(weapon);
        not_enough = &child("not_enough", false).add<ReturnRecorder>();
        loading = &child("loading", false).add<LoadingRecorder>();
        auto& coins_shown = display(value_type::coins, "coins");
        coins_text = coins_shown.text;
        selection = &panel.add<weapon_selection>();
        selection->guns = pages;
        selection->guns_activated_blip = blips;
        selection->not_enough_coinobj = &not_enough->object();
        selection->loading_panel = &loading->object();
        selection->back_panel = &child("main_panel", false);
        selection->upgrade_panel = &child("upgrade_panel", false);
    }

    void add_page(int weapon) {
        const std::string name = "gun_" + std::to_string(weapon);
        auto& page = panel.add_child(name);
        // Pages start hidden, so a page on screen was put there by the selection.
        page.set_active(false);
        auto& locked = page.add_child("locked");
        // Labels read 0, 400, 800 and 1200 for weapons 1 to 4, so weapon 2, the one the tests buy,
        // shows 400.
        price_labels.push_back(label(locked, name + "_price", std::to_string(400 * (weapon - 1))));
        auto& face = page.add<guns>();
        face.this_weapon_no = weapon;
        face.locked_obj = &locked;
        face.unlocked_obj = &page.add_child("unlocked");
        pages.push_back(&page);
        blips.push_back(&panel.add_child("blip_" + std::to_string(weapon)));
    }

    void open() { panel.set_active(true); }

    // The weapon pages (and indicators) on screen, by number.
    std::vector<int> shown_pages() const {
        std::vector<int> shown;
        for (int weapon = 1; weapon <= weapon_count; ++weapon) {
            const auto w = static_cast<std::size_t>(weapon);
            // The indicator has to agree with its page, so each test that asks for the shown pages
            // checks the indicators too.
            EXPECT_EQ(pages[w]->active_self(), blips[w]->active_self()) << weapon;
            if (pages[w]->active_self()) shown.push_back(weapon);
        }
        return shown;
    }

    // True only when the owned face is on and the locked one is off; a page showing both or
    // neither counts as not owned.
    bool owned_face_shown(int weapon) const {
        const auto& page = *pages[static_cast<std::size_t>(weapon)];
        return page.find_child("unlocked")->active_self() &&
               !page.find_child("locked")->active_self();
    }

    engine::SceneObject& panel = child("weapon_selection", false);
    // The lists begin with a null entry so that a weapon's number is also its index. Loops over
    // them start at 1.
    std::vector<engine::Ref<engine::SceneObject>> pages{nullptr};
    std::vector<engine::Ref<engine::SceneObject>> blips{nullptr};
    std::vector<engine::Ref<engine::Text>> price_labels{nullptr};
    engine::Ref<engine::Text> coins_text;
    ReturnRecorder* not_enough = nullptr;
    LoadingRecorder* loading = nullptr;
    weapon_selection* selection = nullptr;
};

TEST(WeaponSelection, OpensOnTheSelectedWeaponAndCountsThePages) {
    // A missing value, 0 and -2 open page 1 quietly; 5 lies beyond the four pages, so it opens
    // page 1 and logs a message. A valid 3 is kept.
    const struct {
        bool stored;
        int weapon_sel_1;
        int shown;
        bool complains;
    } cases[] = {
        {false, 0, 1, false}, {true, 0, 1, false},  {true, 3, 3, false},
        {true, 5, 1, true},   {true, -2, 1, false},
    };
    for (const auto& c : cases) {
        WeaponShop shop;
        if (c.stored) shop.world.prefs().set_int("weapon_sel_1", c.weapon_sel_1);
        shop.open();
        SCOPED_TRACE(c.weapon_sel_1);
        // The list holds five entries, but the empty slot 0 is not counted.
        EXPECT_EQ(shop.selection->total_weapons, weapon_count);
        EXPECT_EQ(shop.shown_pages(), std::vector<int>{c.shown});
        EXPECT_EQ(shop.selection->current_weapon, c.shown);
        // The corrected number is written back: a stored 5 reads 1 once the panel has opened.
        EXPECT_EQ(shop.world.prefs().get_int("weapon_sel_1"), c.shown);
        EXPECT_EQ(shop.logged("guns number is wrongly selected"), c.complains);
    }
}

// Without an argument the buttons move by one and wrap, from 4 to 1 and from 1 to 4. With a number
// they go straight to that page, and a number outside the range, such as 5 or -1, leads to page 1
// without an error.
TEST(WeaponSelection, PagesWrapAtBothEnds) {
    const struct {
        int from;
        const char* operation;
        engine::Value argument;
        int to;
    } cases[] = {
        {4, "next_weapon_btn_click", {}, 1}, {2, "next_weapon_btn_click", {}, 3},
        {1, "prev_weapon_btn_click", {}, 4}, {3, "prev_weapon_btn_click", {}, 2},
        {2, "next_weapon_btn_click", 4, 4},  {2, "next_weapon_btn_click", 5, 1},
        {2, "next_weapon_btn_click", -1, 1},
    };
    for (const auto& c : cases) {
        WeaponShop shop;
        shop.world.prefs().set_int("weapon_sel_1", c.from);
        shop.open();
        shop.panel.send_message(c.operation, c.argument, engine::Delivery::receiver_required);
        SCOPED_TRACE(std::string(c.operation) + " from " + std::to_string(c.from));
        EXPECT_EQ(shop.shown_pages(), std::vector<int>{c.to});
        EXPECT_EQ(shop.selection->current_weapon, c.to);
        // Browsing does not choose the weapon.
        EXPECT_EQ(shop.world.prefs().get_int("weapon_sel_1"), c.from);
        EXPECT_EQ(shop.sound->clicks, 1);
        EXPECT_FALSE(shop.logged_errors());
    }
}

TEST(WeaponSelection, PagesShowTheOwnedOrLockedFace) {
    WeaponShop shop;
    // Only weapon 3 is stored as owned. Weapon 1 becomes owned by opening the panel, which is why
    // both show the owned face.
    shop.world.prefs().set_int("weapons_unlocked_3", 1);
    shop.open();
    EXPECT_EQ(shop.world.prefs().get_int("weapons_unlocked_1"), 1);
    for (int weapon = 1; weapon <= weapon_count; ++weapon) {
        shop.selection->next_weapon_btn_click(weapon);
        EXPECT_EQ(shop.owned_face_shown(weapon), weapon == 1 || weapon == 3) << weapon;
    }
    // The default of -1 shows that a 0 was really written for a weapon that is not owned.
    EXPECT_EQ(shop.world.prefs().get_int("weapons_unlocked_2", -1), 0);
}

TEST(WeaponSelection, BuyingWithExactlyThePriceOwnsAndSelectsTheWeapon) {
    WeaponShop shop;
    shop.world.prefs().set_int("total_coins", 400);
    shop.open();
    // One step from page 1 leads to weapon 2, whose price of 400 equals the balance.
    shop.selection->next_weapon_btn_click();
    ASSERT_FALSE(shop.owned_face_shown(2));
    shop.selection->buy_weapon(shop.price_labels[2]);
    auto& prefs = shop.world.prefs();
    EXPECT_EQ(prefs.get_int("total_coins"), 0);
    EXPECT_EQ(prefs.get_int("weapons_unlocked_2"), 1);
    EXPECT_EQ(prefs.get_int("weapon_sel_1"), 2);
    // The face, the page and the coin display are all up to date without reopening the panel.
    EXPECT_TRUE(shop.owned_face_shown(2));
    EXPECT_EQ(shop.shown_pages(), std::vector<int>{2});
    EXPECT_EQ(shop.coins_text->text, "0");
    EXPECT_TRUE(shop.panel.active_self());
    EXPECT_FALSE(shop.not_enough->object().active_self());
}

TEST(WeaponSelection, ShortOfCoinsShowsTheNotEnoughPanelAndBuysNothing) {
    WeaponShop shop;
    // One coin short of 400: balance, ownership and selection all stay, and weapon 1 remains the
    // stored choice.
    shop.world.prefs().set_int("total_coins", 399);
    shop.open();
    shop.selection->next_weapon_btn_click();
    shop.selection->buy_weapon(shop.price_labels[2]);
    auto& prefs = shop.world.prefs();
    EXPECT_EQ(prefs.get_int("total_coins"), 399);
    EXPECT_EQ(prefs.get_int("weapons_unlocked_2"), 0);
    EXPECT_EQ(prefs.get_int("weapon_sel_1"), 1);
    EXPECT_TRUE(shop.not_enough->object().active_self());
    // The covering panel is told whom to return to, and the shop hides itself behind it.
    EXPECT_EQ(shop.not_enough->prev_panel.get(), &shop.panel);
    EXPECT_FALSE(shop.panel.active_self());
}

// The label only shows the price: whatever it reads, the shop charges its own price (400).
TEST(WeaponSelection, ThePriceIsTheShopsNotTheLabels) {
    // Each label would give another result if it were read: "1" and "0" would sell at 399 coins,
    // "-5" would leave 405 instead of 0, and the long number does not fit an int.
    const struct {
        const char* label;
        int coins;
        bool bought;
    } cases[] = {{"", 400, true},   {"abc", 400, true}, {"1", 399, false},
                 {"0", 399, false}, {"-5", 400, true},  {"99999999999999", 400, true}};
    for (const auto& c : cases) {
        WeaponShop shop;
        shop.world.prefs().set_int("total_coins", c.coins);
        shop.open();
        shop.selection->next_weapon_btn_click();
        // The text is replaced after opening, so nothing rewrites it before the purchase.
        shop.price_labels[2]->text = c.label;
        shop.selection->buy_weapon(shop.price_labels[2]);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(shop.world.prefs().get_int("total_coins"), c.bought ? c.coins - 400 : c.coins);
        EXPECT_EQ(shop.world.prefs().get_int("weapons_unlocked_2"), c.bought ? 1 : 0);
        EXPECT_EQ(shop.not_enough->object().active_self(), !c.bought);
    }
}

// The save refuses the coins after it took the weapon, as a disk filling up in the middle of the
// purchase would: neither stays, so the weapon is not had for free, and both are written once
// the save takes them.
TEST(WeaponSelection, APurchaseReachesTheSaveWholeOrNotAtAll) {
    // The save comes first so that it is destroyed after the shop that uses its store.
    test_support::SaveOnFile save;
    WeaponShop shop(save.open());
    shop.world.prefs().set_int("total_coins", 500);
    shop.open();
    shop.selection->next_weapon_btn_click();
    // Set after opening and browsing, so the ownership and selection values written by opening are
    // already in place to fall back on.
    save.refuse_writes_of("total_coins");
    shop.selection->buy_weapon(shop.price_labels[2]);
    EXPECT_THAT(save.stored(), testing::IsSupersetOf(
                                   {"total_coins=500", "weapons_unlocked_2=0", "weapon_sel_1=1"}));

    save.refuse_writes_of("");
    // No second purchase is made; the pending one reaches the file whole, with 500 - 400 = 100
    // coins.
    shop.world.prefs().mark_safe_moment();
    EXPECT_THAT(save.stored(), testing::IsSupersetOf(
                                   {"total_coins=100", "weapons_unlocked_2=1", "weapon_sel_1=2"}));
}

TEST(WeaponSelection, StartingTheMissionSelectsTheBrowsedWeaponWithItsLevels) {
    WeaponShop shop;
    auto& prefs = shop.world.prefs();
    // Three different levels are stored, so a mix-up between damage, clip size and zoom would
    // show.
    prefs.set_int("weapon_3_damage", 4);
    prefs.set_int("weapon_3_clipsize", 2);
    prefs.set_int("weapon_3_zoom", 5);
    shop.open();
    // Browsing to 3 leaves weapon_sel_1 alone; next_pressed stores it and copies that weapon's
    // levels to the shared game_data record before the loading screen is asked for "1".
    shop.selection->next_weapon_btn_click(3);
    shop.selection->next_pressed();
    const game_data* record = game_data::Instance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(prefs.get_int("weapon_sel_1"), 3);
    EXPECT_EQ(record->ist_damage, 4);
    EXPECT_EQ(record->ist_clip_size, 2);
    EXPECT_EQ(record->zoom, 5);
    EXPECT_FALSE(shop.panel.active_self());
    EXPECT_TRUE(shop.loading->object().active_self());
    EXPECT_EQ(shop.loading->requests, std::vector<std::string>{"1"});
}

TEST(WeaponSelection, UpgradeAndBackButtonsSwitchPanels) {
    WeaponShop shop;
    shop.open();
    shop.selection->upgrade_btn_pressed(3);
    // The weapon number travels to the upgrade panel in a static member, so it also outlives this
    // shop.
    EXPECT_EQ(GameManager::weapon_upgrade_no, 3);
    EXPECT_FALSE(shop.panel.active_self());
    EXPECT_TRUE(shop.selection->upgrade_panel->active_self());
    // The upgrade button hid the panel, so it has to be opened again before back can be tried.
    // Reopening adds no click, which leaves two in total.
    shop.open();
    shop.selection->back_pressed();
    EXPECT_FALSE(shop.panel.active_self());
    EXPECT_TRUE(shop.selection->back_panel->active_self());
    EXPECT_EQ(shop.sound->clicks, 2);
}

}  // namespace
