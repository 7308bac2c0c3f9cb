/*
 * Checks how shop prices are loaded and that a purchase inside a mission reaches the HUD. The
 * shipped file is loaded and judged for balance, damaged texts go straight to the parser, which
 * throws, and bad or missing files go through the loader, which logs an error and falls back to
 * the built-in prices. The last test builds a small mission with a store, an item controller and a
 * HUD, and buys one pack.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ShopFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/ShopPrices.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "mission/InGameGUI.h"
#include "mission/MissionAward.h"
#include "mission/store_item_controller.h"

namespace {

TEST(ShopPrices, TheShippedPricesLetTheSecondWeaponBeBoughtAfterAFewEarlyWins) {
    ShopScene scene;
    const ShopPrices prices = load_shop_prices(default_shop_file(), scene.world.log());
    // The loader falls back to built-in prices on failure, so without this check the test could
    // pass without judging the shipped file.
    EXPECT_FALSE(scene.logged_errors());
    // An ASSERT, because the price is dereferenced below.
    ASSERT_TRUE(prices.weapon_price(2).has_value());
    EXPECT_EQ(prices.weapon_price(1), 0);
    // A first win of an early level with a few soldiers down.
    const int early_win =
        mission_award({4, 1, 0, 0}, min_coins_per_soldier) + first_completion_bonus(2);
    // Division rounded up, since a partly paid weapon cannot be bought: a price of 100 with 30
    // coins per win gives (100 + 29) / 30 = 4 wins.
    const int wins_needed = (*prices.weapon_price(2) + early_win - 1) / early_win;
    EXPECT_GE(wins_needed, 3);
    EXPECT_LE(wins_needed, 6);
    for (const char* statistic : {"damage", "clipsize", "zoom"}) {
        ASSERT_NE(prices.upgrade(statistic), nullptr) << statistic;
    }
    EXPECT_FALSE(prices.medic_packs.empty());
    EXPECT_FALSE(prices.air_strike_packs.empty());
    EXPECT_FALSE(prices.armour_packs.empty());
}

// Each bad text differs from the good one in a single respect: it is not JSON, has a negative
// price, has a fractional price, lacks the upgrades, or lists no weapon after the leading null.
TEST(ShopPrices, ADamagedFileIsRefusedWithItsReason) {
    const std::string upgrades =
        R"("upgrades": {"damage": {"initial_value": 1, "final_value": 2, "prices": [0, 0, 5]},
                        "clipsize": {"initial_value": 1, "final_value": 2, "prices": [0, 0, 5]},
                        "zoom": {"initial_value": 1, "final_value": 2, "prices": [0, 0, 5]}})";
    const std::string packs =
        R"("packs": {"medic": [{"number_of_items": 1, "price": 5}], "air_strike": [],
                     "armour": []})";
    const std::string good = "{\"weapon_prices\": [null, 0, 10], " + upgrades + ", " + packs + "}";
    // Proves the shared pieces valid, so that a refusal below is due to the change made. Entries
    // are indexed by weapon number, so weapon 2 is the third one, priced 10.
    EXPECT_EQ(parse_shop_prices(good).weapon_price(2), 10);
    for (const std::string& bad : {
             std::string("not json"),
             std::string("{\"weapon_prices\": [null, 0, -10], " + upgrades + ", " + packs + "}"),
             std::string("{\"weapon_prices\": [null, 0, 1.5], " + upgrades + ", " + packs + "}"),
             std::string("{\"weapon_prices\": [null, 0, 10], " + packs + "}"),
             std::string("{\"weapon_prices\": [null], " + upgrades + ", " + packs + "}"),
         }) {
        EXPECT_THROW(parse_shop_prices(bad), std::invalid_argument) << bad;
    }
}

// The error line names the file, the entry, the limits and what the shop sells instead.
TEST(ShopPrices, APriceOutOfRangeIsNamedWithItsLimits) {
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tamberlo-shop-" + std::to_string(getpid()) + ".json");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before it is loaded. The price of 1e12 is also too large for a 32-bit integer.
    std::ofstream(file) << R"({"weapon_prices": [null, 0, 1e12]})";
    engine::Log log;
    const ShopPrices prices = load_shop_prices(file, log);
    // Removed before the checks, so a failing ASSERT leaves no file behind.
    std::filesystem::remove(file);
    // One line, although the file also lacks upgrades and packs: the price is what gets reported.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "shop prices: " + file.filename().string() +
                                       " weapon 2: \"weapon_prices\" is 1000000000000.0, not a "
                                       "whole number from 0 to 1000000000; using the built-in "
                                       "prices");
    EXPECT_EQ(prices.weapon_price(2), builtin_shop_prices().weapon_price(2));
}

TEST(ShopPrices, AMissingFileFallsBackToBuiltInPrices) {
    ShopScene scene;
    const ShopPrices prices = load_shop_prices("no-such-shop.json", scene.world.log());
    EXPECT_TRUE(scene.logged_errors());
    EXPECT_TRUE(prices.weapon_price(2).has_value());
}

// The store inside a mission hands what it sold to the HUD's counters at once.
TEST(ItemStoreInAMission, PurchasesReachTheHudCounters) {
    ShopScene scene;
    auto& prefs = scene.world.prefs();
    prefs.set_int("total_coins", 100);
    prefs.set_int("medic_pack_count", 0);
    // The mission stays inactive until its objects are tagged and wired, so they start together in
    // the frame after it is activated.
    auto& mission = scene.child("mission", false);
    mission.add_child("player").set_tag("Player");
    auto& holder = mission.add_child("store_item_controller");
    holder.set_tag("store_item_controller");
    holder.add<store_item_controller>();
    auto& gui_object = mission.add_child("ingamegui");
    gui_object.set_tag("ingamegui");
    auto& gui = gui_object.add<InGameGUI>();
    gui.medi_kit_count = scene.label(mission, "medi_kit_count");
    auto& store_object = mission.add_child("store");
    // The store has its own inactive flag, so activating the mission does not open it; that
    // happens later, as in play.
    store_object.set_active(false);
    auto& store = store_object.add<store_selection>();
    auto& button = store_object.add_child("medic_2");
    auto& tag = button.add<purchase_meta>();
    tag.number_of_items = 2;
    // Exactly the balance set above, so the purchase is affordable with nothing to spare.
    tag.price = 100;
    mission.set_active(true);
    scene.world.run_frame();
    // Confirms that the HUD has already drawn the old count, so the "2" below must come from the
    // purchase.
    ASSERT_EQ(gui.medi_kit_count->text, "0");
    store_object.set_active(true);
    scene.world.run_frame();
    // The store takes the quantity and price from the purchase_meta on the button it is handed. No
    // frame is run afterwards, so the HUD has to be updated within this call.
    store.buy_medic_pack(&button);
    EXPECT_EQ(gui.total_medic_packs, 2);
    EXPECT_EQ(gui.medi_kit_count->text, "2");
}

}  // namespace
