/*
 * Checks the item store from opening to leaving: its tabs, its three purchases, the pause during a
 * mission and the play and back buttons. The fixture wires a complete store on an inactive panel,
 * so a test stores its balance first, calls open(), and then calls the store's methods as the
 * buttons would. Results are read from the preferences, from duplicate displays in a header and a
 * footer, from the click count and from the requests the loading screen recorded. The save test
 * runs the same purchases against a file that refuses one key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "mission/GameManager.h"
#include "tests/support/SaveOnFile.h"

namespace {

constexpr int tab_count = 3;

// The item store with three tabs, a buy button per kind of item, the loading screen, a panel
// that opened the store, and coin, med-kit and air-strike displays in two places each.
struct ItemStore : ShopScene {
    // The panel stays inactive throughout, so the component sees all its references, and the
    // opening tab, before it first wakes.
    explicit ItemStore(bool in_mission = false, int opening_tab = 0,
                       std::unique_ptr<engine::PreferenceStore> prefs = nullptr)
        : ShopScene(std::move(prefs)) {
        // An object tagged "Player" is how the store tells that it was opened during a mission.
        if (in_mission) child("player").set_tag("Player");
        // Each value gets two displays, so a refresh that stops at the first one it finds is
        // noticed.
        for (const char* place : {"header", "footer"}) {
            const std::string at(place);
            display(value_type::coins, at + "_coins");
            display(value_type::medic, at + "_medic");
            display(value_type::airstrike, at + "_airstrike");
        }
        loading = &child("loading", false).add<LoadingRecorder>();
        opener = &child("opener", false);
        store = &panel.add<store_selection>();
        store->loading_panel = &loading->object();
        store->armour_status = label(panel, "armour_status");
        store->active_panel_no = opening_tab;
        for (int tab = 0; tab < tab_count; ++tab) {
            // The children of different tabs share their names, so tests reach them through these
            // lists, where the index is the tab number.
            store->highlight_btn.push_back(&panel.add_child("tab_highlight"));
            store->active_panel.push_back(&panel.add_child("tab_page"));
            store->highlight_panel.push_back(&panel.add_child("row_highlight"));
        }
        medic_pack = &buy_button("medic_3", 3, 150);
        air_strike_pack = &buy_button("air_strike_2", 2, 200);
        armour = &buy_button("armour", 1, 600);
    }

    // The price and item count sit in a purchase_meta on the button itself, and the buy methods
    // receive the button. The label is created without a text, so what it shows later comes from
    // the price.
    engine::SceneObject& buy_button(const std::string& name, int items, int price) {
        auto& button = panel.add_child(name);
        auto& tag = button.add<purchase_meta>();
        tag.number_of_items = items;
        tag.price = price;
        tag.text_label = label(button, name + "_price");
        return button;
    }

    // Opened by a panel that hides itself, as the menus and the HUD do.
    void open() {
        panel.set_active(true);
        // Sent after activation, this tells the store which panel to show again when it closes.
        panel.send_message("set_prev_panel", engine::Value(opener));
        world.run_frame();
    }

    void expect_displays(int coins, int medic, int airstrike) {
        for (const char* place : {"header", "footer"}) {
            const std::string at(place);
            EXPECT_EQ(text_of(at + "_coins"), std::to_string(coins)) << place;
            EXPECT_EQ(text_of(at + "_medic"), std::to_string(medic)) << place;
            EXPECT_EQ(text_of(at + "_airstrike"), std::to_string(airstrike)) << place;
        }
    }

    // This initializer runs after the ShopScene base is built and before the constructor body,
    // which already adds children to the panel.
    engine::SceneObject& panel = child("store", false);
    store_selection* store = nullptr;
    LoadingRecorder* loading = nullptr;
    engine::SceneObject* opener = nullptr;
    engine::SceneObject* medic_pack = nullptr;
    engine::SceneObject* air_strike_pack = nullptr;
    engine::SceneObject* armour = nullptr;
};

TEST(ItemStore, OpensOnTheTabItWasGiven) {
    ItemStore shop(false, 2);
    shop.open();
    for (int tab = 0; tab < tab_count; ++tab) {
        const auto t = static_cast<std::size_t>(tab);
        // With 2 as the opening tab, index 2 is on and 0 and 1 are off in all three lists.
        EXPECT_EQ(shop.store->highlight_btn[t]->active_self(), tab == 2) << tab;
        EXPECT_EQ(shop.store->active_panel[t]->active_self(), tab == 2) << tab;
        EXPECT_EQ(shop.store->highlight_panel[t]->active_self(), tab == 2) << tab;
    }
    EXPECT_EQ(shop.text_of("medic_3_price"), "150");
    shop.store->panel_active_click(1);
    EXPECT_TRUE(shop.store->active_panel[1]->active_self());
    EXPECT_FALSE(shop.store->active_panel[2]->active_self());
    // Clicking a tab changes the page but not the row highlight, which stays on the tab the store
    // opened with.
    EXPECT_TRUE(shop.store->highlight_panel[2]->active_self());
}

TEST(ItemStore, PacksBoughtWithExactlyTheBalance) {
    // The balance equals the price, so the comparison has to accept equality and leave 0. From a
    // count of 1, the medic pack gives 1 + 3 = 4 and the air strike 1 + 2 = 3.
    const struct {
        const char* kind;
        int price;
        const char* count_key;
        int count_after;
    } cases[] = {
        {"medic", 150, "medic_pack_count", 4},
        {"air_strike", 200, "air_strike_count", 3},
    };
    for (const auto& c : cases) {
        ItemStore shop;
        auto& prefs = shop.world.prefs();
        prefs.set_int("total_coins", c.price);
        prefs.set_int("medic_pack_count", 1);
        prefs.set_int("air_strike_count", 1);
        shop.open();
        const bool medic = std::string(c.kind) == "medic";
        if (medic) {
            shop.store->buy_medic_pack(shop.medic_pack);
        } else {
            shop.store->buy_air_strike_pack(shop.air_strike_pack);
        }
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(prefs.get_int("total_coins"), 0);
        EXPECT_EQ(prefs.get_int(c.count_key), c.count_after);
        // The kind that was not bought must still show its 1.
        shop.expect_displays(0, medic ? 4 : 1, medic ? 1 : 3);
        EXPECT_EQ(shop.sound->clicks, 1);
    }
}

// The save refuses the items after it took the coins, as a disk filling up in the middle of the
// purchase would: neither stays, so no coins are lost, and both are written once it takes them.
TEST(ItemStore, APurchaseReachesTheSaveWholeOrNotAtAll) {
    // Each row names the key whose write is refused, the purchase as a pair of member pointers,
    // and the entries expected in the file before and after. Prices are 150, 200 and 600, so 700
    // coins become 550, 500 or 100.
    const struct {
        const char* refused;
        void (store_selection::*buy)(engine::SceneObject*);
        engine::SceneObject* ItemStore::*button;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {"medic_pack_count",
         &store_selection::buy_medic_pack,
         &ItemStore::medic_pack,
         {"total_coins=700", "medic_pack_count=1"},
         {"total_coins=550", "medic_pack_count=4"}},
        {"air_strike_count",
         &store_selection::buy_air_strike_pack,
         &ItemStore::air_strike_pack,
         {"total_coins=700", "air_strike_count=1"},
         {"total_coins=500", "air_strike_count=3"}},
        {"armour_equipped",
         &store_selection::buy_armour_pack,
         &ItemStore::armour,
         {"total_coins=700"},
         {"total_coins=100", "armour_selected=0", "armour_equipped=1"}},
    };
    for (const auto& c : cases) {
        // Declared before the shop, the save is destroyed after it and so outlives the store
        // opened from it.
        test_support::SaveOnFile save;
        ItemStore shop(false, 0, save.open());
        auto& prefs = shop.world.prefs();
        prefs.set_int("total_coins", 700);
        prefs.set_int("medic_pack_count", 1);
        prefs.set_int("air_strike_count", 1);
        shop.open();
        // The refusal starts only after opening, so it hits the purchase and not the values stored
        // above.
        save.refuse_writes_of(c.refused);
        (shop.store->*c.buy)(shop.*c.button);
        SCOPED_TRACE(c.refused);
        EXPECT_THAT(save.stored(), testing::IsSupersetOf(c.before));
        // The armour row has no armour entry to list as its earlier state, so the absence of such
        // keys is checked here, for all rows.
        EXPECT_THAT(save.stored(), testing::Not(testing::Contains(testing::StartsWith("armour"))));
        save.refuse_writes_of("");
        // Nothing is bought a second time: marking a safe moment is enough to bring the purchase
        // made above into the file.
        prefs.mark_safe_moment();
        EXPECT_THAT(save.stored(), testing::IsSupersetOf(c.after));
    }
}

TEST(ItemStore, TwoPurchasesInARowRefreshEveryDisplayEachTime) {
    ItemStore shop;
    shop.world.prefs().set_int("total_coins", 400);
    shop.open();
    // At 150 each, 400 coins go to 250 and then 100 while the count goes from 0 to 3 and 6. With
    // 100 left, the third attempt is refused.
    shop.store->buy_medic_pack(shop.medic_pack);
    shop.expect_displays(250, 3, 0);
    shop.store->buy_medic_pack(shop.medic_pack);
    shop.expect_displays(100, 6, 0);
    // The third is short of coins: nothing changes but the click.
    shop.store->buy_medic_pack(shop.medic_pack);
    shop.expect_displays(100, 6, 0);
    EXPECT_EQ(shop.world.prefs().get_int("medic_pack_count"), 6);
    EXPECT_EQ(shop.sound->clicks, 3);
}

TEST(ItemStore, ABuyButtonWithoutAPriceTagBuysNothing) {
    ItemStore shop;
    shop.world.prefs().set_int("total_coins", 1000);
    shop.open();
    // The opener has no purchase_meta and the second call has no button at all. With 1000 coins
    // either pack is affordable, so only the missing tag can stop the purchase. The click is still
    // heard both times.
    shop.store->buy_medic_pack(shop.opener);
    shop.store->buy_air_strike_pack(nullptr);
    EXPECT_EQ(shop.world.prefs().get_int("total_coins"), 1000);
    EXPECT_EQ(shop.world.prefs().get_int("medic_pack_count"), 0);
    EXPECT_EQ(shop.sound->clicks, 2);
}

TEST(ItemStore, ArmourIsPaidFromTheBalanceAsItIsNow) {
    ItemStore shop;
    auto& prefs = shop.world.prefs();
    prefs.set_int("total_coins", 100);
    shop.open();
    // A reward pays out while the store is open.
    prefs.set_int("total_coins", 700);
    // Judged by the 100 coins present at opening, this would be refused. The balance is read again
    // at the purchase, so 700 - 600 leaves 100.
    shop.store->buy_armour_pack(shop.armour);
    EXPECT_EQ(prefs.get_int("total_coins"), 100);
    EXPECT_EQ(prefs.get_int("armour_equipped"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.get_int("armour_selected", -1), 0);
    shop.expect_displays(100, 0, 0);
}

TEST(ItemStore, ArmourBeyondTheBalanceIsNotBought) {
    ItemStore shop;
    auto& prefs = shop.world.prefs();
    prefs.set_int("total_coins", 700);
    shop.open();
    // The opposite direction: 700 at opening would have been enough, but 599 is one coin short
    // now.
    prefs.set_int("total_coins", 599);
    shop.store->buy_armour_pack(shop.armour);
    EXPECT_EQ(prefs.get_int("total_coins"), 599);
    EXPECT_FALSE(prefs.has("armour_equipped"));
}

TEST(ItemStore, AWornVestIsNotSoldAgain) {
    ItemStore shop;
    auto& prefs = shop.world.prefs();
    // After the first vest 700 coins remain, enough for another, so the second attempt can only be
    // stopped by armour_equipped.
    prefs.set_int("total_coins", 1300);
    shop.open();
    shop.store->buy_armour_pack(shop.armour);
    shop.store->buy_armour_pack(shop.armour);
    EXPECT_EQ(prefs.get_int("total_coins"), 700);
    EXPECT_EQ(prefs.get_int("armour_equipped"), 1);
    EXPECT_EQ(shop.store->armour_status->text, "EQUIPPED");
    EXPECT_EQ(shop.sound->clicks, 2);
}

TEST(ItemStore, InAMissionItPausesTheGameUntilItCloses) {
    ItemStore shop(true);
    shop.open();
    EXPECT_TRUE(shop.store->is_game_play);
    EXPECT_EQ(shop.world.clock().time_scale(), 0.0f);
    // The scale of 0 is also checked by its effect: a whole frame passes and scaled time does not
    // move.
    const float paused_at = shop.world.clock().scaled_time();
    shop.world.run_frame();
    EXPECT_EQ(shop.world.clock().scaled_time(), paused_at);
    // While the mission is undecided, play just closes the store: time runs again, the opener
    // returns and nothing is loaded.
    shop.store->play_btn_pressed();
    EXPECT_EQ(shop.world.clock().time_scale(), 1.0f);
    EXPECT_FALSE(shop.panel.active_self());
    EXPECT_TRUE(shop.opener->active_self());
    EXPECT_TRUE(shop.loading->requests.empty());
    // Opened a second time it pauses again.
    shop.open();
    EXPECT_EQ(shop.world.clock().time_scale(), 0.0f);
    shop.store->back_pressed();
    EXPECT_EQ(shop.world.clock().time_scale(), 1.0f);
    EXPECT_TRUE(shop.opener->active_self());
}

TEST(ItemStore, ThePlayButtonLeavesAsThePlaceItIsInAsks) {
    // Outside a mission play requests "1". In a mission whose end has been called it requests a
    // reload instead of returning to the opener.
    const struct {
        bool in_mission;
        bool decided;
        std::vector<std::string> requests;
    } cases[] = {
        {false, false, {"1"}},
        {true, true, {"<reload>"}},
    };
    for (const auto& c : cases) {
        ItemStore shop(c.in_mission);
        // The outcome has to exist before play is pressed, since that is when the store chooses
        // between returning and reloading.
        if (c.decided) shop.child("outcome").add<GameManager>().game_end_called = true;
        shop.open();
        shop.store->play_btn_pressed();
        EXPECT_EQ(shop.loading->requests, c.requests);
        EXPECT_TRUE(shop.loading->object().active_self());
        EXPECT_FALSE(shop.panel.active_self());
        // In the mission row opening had paused the game, so the scale must be back at 1 before
        // the reload.
        EXPECT_EQ(shop.world.clock().time_scale(), 1.0f);
        EXPECT_EQ(shop.sound->clicks, 1);
        EXPECT_FALSE(shop.logged_errors());
    }
}

}  // namespace
