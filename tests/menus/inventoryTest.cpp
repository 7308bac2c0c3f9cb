/*
 * Checks the shop's upgrade displays against the levels and coins in the preference store. The
 * scenes fill a component's fields while its object is inactive, then activate it, so the opening
 * code sees a complete setup. Level keys have the form weapon_<number>_<statistic>, and a row, a
 * bar and a clip-size display all read their level from such a key. Purchases are checked on both
 * sides, the level gained and the coins paid, and refused ones must leave both as they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/bar_fill.h"
#include "menus/clip_size_controller.h"
#include "menus/inventory.h"
#include "menus/weapons_upgrade.h"
#include "mission/GameManager.h"
#include "startup/game_data.h"
#include "tests/support/SaveOnFile.h"

namespace {

// One upgrade row of weapon 2's damage, levels 1 to 3, with a bar, a price label, an upgrade
// button, a not-enough-coins panel and a coin display.
struct UpgradeRowScene : ShopScene {
    // An empty stored_level leaves the key unset, which lets a test see the level a row starts
    // with on its own. The level has to be in the store before the last line activates the row,
    // because opening the row is what fills its bar, label and button.
    explicit UpgradeRowScene(std::optional<int> stored_level,
                             std::unique_ptr<engine::PreferenceStore> prefs = nullptr)
        : ShopScene(std::move(prefs)) {
        if (stored_level) world.prefs().set_int("weapon_2_damage", *stored_level);
        display(value_type::coins, "coins");
        row_object.set_active(false);
        row = &row_object.add<inventory>();
        row->inventory_name = "damage";
        row->weapon_number = 2;
        row->final_value = 3;
        // The index is the level being bought, not the level owned: going from 1 to 2 costs entry
        // 2, which is 150, and going from 2 to 3 costs entry 3, which is 300. Entries 0 and 1 only
        // keep the indexes aligned.
        row->upgrade_prices = {0, 0, 150, 300};
        row->upgrade_price_text = label(row_object, "price");
        row->upgrade_btn = &row_object.add_child("upgrade_btn");
        row->not_enough_coinobj = &child("not_enough", false);
        row->bar_image = &row_object.add_child("bar").add<engine::Image>();
        row_object.set_active(true);
    }

    // Initialised before the constructor body runs, so the body can already hang the row's parts
    // on it.
    engine::SceneObject& row_object = child("damage_row");
    inventory* row = nullptr;
};

TEST(UpgradeRow, ShowsTheNextPriceFromTheStoredLevel) {
    // Each level fills a fifth of the bar: level 1 gives 0.2, level 2 gives 0.4 and level 3 gives
    // 0.6. The finished row therefore stops at 0.6, not at a full bar, because final_value ends
    // the selling and does not scale the fill.
    const struct {
        std::optional<int> stored;
        const char* price;
        float fill;
        bool button;
    } cases[] = {
        {std::nullopt, "150", 0.2f, true},
        {2, "300", 0.4f, true},
        {3, "UPGRADED", 0.6f, false},
    };
    for (const auto& c : cases) {
        UpgradeRowScene scene(c.stored);
        SCOPED_TRACE(c.price);
        // With nothing stored, opening the row must itself leave level 1 in the store.
        EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), c.stored.value_or(1));
        EXPECT_EQ(scene.row->upgrade_price_text->text, c.price);
        EXPECT_FLOAT_EQ(scene.row->bar_image->fill_amount, c.fill);
        EXPECT_EQ(scene.row->upgrade_btn->active_self(), c.button);
    }
}

// Having exactly the price is enough: 300 coins against a price of 300 leaves 0. The same press
// must also refresh the label, the button, the bar and the coin display, since nothing reopens the
// row in between.
TEST(UpgradeRow, TheLastLevelBoughtWithExactlyItsPriceFinishesTheRow) {
    UpgradeRowScene scene(2);
    scene.world.prefs().set_int("total_coins", 300);
    scene.row->upgrade_pressed();
    EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), 3);
    EXPECT_EQ(scene.world.prefs().get_int("total_coins"), 0);
    EXPECT_EQ(scene.row->upgrade_price_text->text, "UPGRADED");
    EXPECT_FALSE(scene.row->upgrade_btn->active_self());
    EXPECT_FLOAT_EQ(scene.row->bar_image->fill_amount, 0.6f);
    EXPECT_EQ(scene.text_of("coins"), "0");
    // A press that still reaches the finished row buys nothing more.
    scene.world.prefs().set_int("total_coins", 1000);
    scene.row->upgrade_pressed();
    EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), 3);
    EXPECT_EQ(scene.world.prefs().get_int("total_coins"), 1000);
}

// One coin short of the 150 for level 2. The refusal has to come before any change, so level and
// coins stay put, and the press makes no click sound; only the panel appears.
TEST(UpgradeRow, ShortOfCoinsShowsTheNotEnoughPanel) {
    UpgradeRowScene scene(1);
    scene.world.prefs().set_int("total_coins", 149);
    scene.row->upgrade_pressed();
    EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), 1);
    EXPECT_EQ(scene.world.prefs().get_int("total_coins"), 149);
    EXPECT_TRUE(scene.row->not_enough_coinobj->active_self());
    EXPECT_EQ(scene.sound->clicks, 0);
}

TEST(UpgradeRow, APriceTableShorterThanTheRowSellsNothing) {
    UpgradeRowScene scene(1);
    // A table of two entries ends at index 1, so level 2 has no price although final_value still
    // allows it. A missing price must block the sale and not count as free, even with 1000 coins
    // at hand.
    scene.row->upgrade_prices = {0, 0};
    // The row was already filled from the full table when it opened, so it is filled again from
    // the shortened one.
    scene.row->fill_bar();
    scene.world.prefs().set_int("total_coins", 1000);
    scene.row->upgrade_pressed();
    EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), 1);
    EXPECT_EQ(scene.world.prefs().get_int("total_coins"), 1000);
}

// The label only shows the price; the row charges its table's.
TEST(UpgradeRow, ThePriceIsTheTablesNotTheLabels) {
    // Tried in both directions: a label of "1" must not let 149 coins buy the level, and a label
    // of "UPGRADED" must not stop 150 coins from buying it.
    UpgradeRowScene scene(1);
    scene.world.prefs().set_int("total_coins", 149);
    scene.row->upgrade_price_text->text = "1";
    scene.row->upgrade_pressed();
    EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), 1);
    EXPECT_EQ(scene.world.prefs().get_int("total_coins"), 149);
    scene.world.prefs().set_int("total_coins", 150);
    scene.row->upgrade_price_text->text = "UPGRADED";
    scene.row->upgrade_pressed();
    EXPECT_EQ(scene.world.prefs().get_int("weapon_2_damage"), 2);
    EXPECT_EQ(scene.world.prefs().get_int("total_coins"), 0);
}

// The save refuses the coins after it took the new level: neither stays.
TEST(UpgradeRow, AnUpgradeReachesTheSaveWholeOrNotAtAll) {
    test_support::SaveOnFile save;
    // The scene runs on a store backed by this save, so stored() shows what really reached the
    // save, apart from what the running game holds in memory.
    UpgradeRowScene scene(1, save.open());
    scene.world.prefs().set_int("total_coins", 200);
    save.refuse_writes_of("total_coins");
    scene.row->upgrade_pressed();
    EXPECT_THAT(save.stored(), testing::IsSupersetOf({"total_coins=200", "weapon_2_damage=1"}));
    save.refuse_writes_of("");
    // The purchase is still held in memory after the refused write. The next safe moment writes
    // both halves together: 200 less 150 leaves 50 coins, and the level goes from 1 to 2.
    scene.world.prefs().mark_safe_moment();
    EXPECT_THAT(save.stored(), testing::IsSupersetOf({"total_coins=50", "weapon_2_damage=2"}));
}

// The row and the standalone bar are separate components that read the same weapon_2_damage entry.
// Level 2 has to show as 0.4 in both, so a change to the scale of one must be made in the other
// too.
TEST(LevelDisplays, ABarAndAnUpgradeRowOfTheSameEntryFillAlike) {
    UpgradeRowScene scene(2);
    auto& holder = scene.child("bar_fill", false);
    auto& bar = holder.add<bar_fill>();
    bar.inventory_name = "damage";
    bar.weapon_number = 2;
    bar.bar_image = &holder.add<engine::Image>();
    holder.set_active(true);
    EXPECT_FLOAT_EQ(bar.bar_image->fill_amount, scene.row->bar_image->fill_amount);
    EXPECT_FLOAT_EQ(bar.bar_image->fill_amount, 0.4f);
}

// Only a clip-size bar hands its level to the selected-weapon record; a damage or zoom bar on a
// weapon page would otherwise overwrite the clip size with its own level.
TEST(LevelDisplays, OnlyAClipSizeBarSetsTheRecordsClipSize) {
    for (const char* statistic : {"damage", "zoom", "clipsize"}) {
        SCOPED_TRACE(statistic);
        ShopScene scene;
        game_data* record = game_data::Instance();
        ASSERT_NE(record, nullptr);
        // The record starts at 2 and the stored level is 4, so a bar that hands its level over is
        // told apart from one that leaves the record alone.
        record->ist_clip_size = 2;
        scene.world.prefs().set_int(std::string("weapon_3_") + statistic, 4);
        auto& holder = scene.child("bar", false);
        auto& bar = holder.add<bar_fill>();
        bar.inventory_name = statistic;
        bar.weapon_number = 3;
        holder.set_active(true);
        EXPECT_EQ(record->ist_clip_size, std::string(statistic) == "clipsize" ? 4 : 2);
        // The record is reached through a static pointer that outlives this pass's scene.
        // Destroying it and clearing the pointer keeps the next statistic from meeting a record of
        // the previous one.
        record->object().destroy();
        game_data::set_Instance(nullptr);
    }
}

// Prices are again indexed by the level being bought: level 1 shows entry 2, which is 90, and
// level 2 shows entry 3, which is 180. At level 3 nothing is left to buy, so the label is emptied
// and the button hidden. The label starts as "stale" to prove that the empty text was really
// written.
TEST(LevelDisplays, ClipSizeBlipsLightUpToTheStoredLevel) {
    const struct {
        std::optional<int> stored;
        int lit;
        const char* price;
        bool button;
    } cases[] = {{std::nullopt, 1, "90", true}, {2, 2, "180", true}, {3, 3, "", false}};
    for (const auto& c : cases) {
        ShopScene scene;
        if (c.stored) scene.world.prefs().set_int("weapon_4_clipsize", *c.stored);
        auto& holder = scene.child("clip_row", false);
        auto& clip = holder.add<clip_size_controller>();
        clip.weapon_number = 4;
        clip.upgrade_prices = {0, 0, 90, 180};
        clip.upgrade_price_text = scene.label(holder, "price", "stale");
        clip.upgrade_btn = &holder.add_child("button");
        for (int blip = 0; blip <= 3; ++blip) {
            // Slot 0 is null so that a blip's index equals its level. Code that walks the blips
            // has to cope with that empty slot.
            clip.blips.push_back(blip == 0 ? nullptr : &holder.add_child("blip"));
        }
        holder.set_active(true);
        SCOPED_TRACE(c.lit);
        EXPECT_EQ(clip.weapon_name, "4");
        EXPECT_EQ(scene.world.prefs().get_int("weapon_4_clipsize"), c.lit);
        for (int blip = 1; blip <= 3; ++blip) {
            EXPECT_EQ(clip.blips[static_cast<std::size_t>(blip)]->active_self(), blip <= c.lit);
        }
        EXPECT_EQ(clip.upgrade_price_text->text, c.price);
        EXPECT_EQ(clip.upgrade_btn->active_self(), c.button);
    }
}

// The pages are numbered 0 to 2. A request past the end (3) or below zero (-1) falls back to page
// 1, not page 0, and logs a complaint, while a valid request logs none.
TEST(UpgradePanel, ShowsThePageOfTheWeaponAskedFor) {
    const struct {
        int asked;
        int shown;
        bool complains;
    } cases[] = {{2, 2, false}, {3, 1, true}, {-1, 1, true}};
    for (const auto& c : cases) {
        ShopScene scene;
        // The request travels in a static field and is set before the panel is activated, because
        // the page is chosen when the panel opens.
        GameManager::weapon_upgrade_no = c.asked;
        auto& panel = scene.child("upgrade_panel", false);
        auto& upgrade = panel.add<weapons_upgrade>();
        for (int page = 0; page <= 2; ++page) upgrade.guns.push_back(&panel.add_child("page"));
        upgrade.weapons_selection_panel = &scene.child("selection", false);
        panel.set_active(true);
        SCOPED_TRACE(c.asked);
        for (int page = 0; page <= 2; ++page) {
            EXPECT_EQ(upgrade.guns[static_cast<std::size_t>(page)]->active_self(), page == c.shown);
        }
        EXPECT_EQ(upgrade.current_weapon, c.shown);
        EXPECT_EQ(scene.logged("guns number is wrongly selected"), c.complains);
        // Going back must also hide the weapon's page, not just the panel around it; otherwise
        // that page would still be active when the panel next opens for another weapon.
        upgrade.back_pressed();
        EXPECT_FALSE(panel.active_self());
        EXPECT_TRUE(upgrade.weapons_selection_panel->active_self());
        EXPECT_FALSE(upgrade.guns[static_cast<std::size_t>(c.shown)]->active_self());
    }
}

}  // namespace
