// Several sets that belong together (a purchase: the weapon and its price) reach the file
// together or not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/SaveOnFile.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::error_with;
using prefs_test::TempFolder;
using test_support::refuse_writes_of;
using test_support::stored_values;

using Values = std::vector<std::string>;

// A purchase: the weapon written first, then the coins taken.
bool buy_weapon_two(PreferenceStore& store) {
    PreferenceStore::Transaction purchase(store);
    EXPECT_FALSE(store.set_int("weapons_unlocked_2", 1));
    EXPECT_FALSE(store.set_int("total_coins", 100));
    // What the rest of the frame reads is the purchase, before it reaches the file.
    EXPECT_EQ(store.get_int("weapons_unlocked_2"), 1);
    EXPECT_EQ(store.get_int("total_coins"), 100);
    return purchase.commit();
}

TEST(TransactionTest, ReachesTheFileWholeWhenItEnds) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("total_coins", 500);
    {
        PreferenceStore::Transaction purchase(*store);
        store->set_int("weapons_unlocked_2", 1);
        store->set_string("Music", "yes");
        EXPECT_EQ(stored_values(file), Values{"total_coins=500"});
    }
    EXPECT_EQ(stored_values(file),
              (Values{"Music=yes", "total_coins=500", "weapons_unlocked_2=1"}));
    EXPECT_TRUE(buy_weapon_two(*store));
    EXPECT_EQ(stored_values(file),
              (Values{"Music=yes", "total_coins=100", "weapons_unlocked_2=1"}));
    EXPECT_EQ(error_lines(log), Values{});
    EXPECT_EQ(store->warning(), "");
}

// An award calls a reward that is a group of its own: the inner group joins the outer one.
TEST(TransactionTest, OneOpenedInsideAnotherJoinsIt) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    {
        PreferenceStore::Transaction award(*store);
        store->set_int("levels_unlocked", 2);
        EXPECT_FALSE(buy_weapon_two(*store));
        EXPECT_EQ(stored_values(file), Values{});
    }
    EXPECT_EQ(stored_values(file),
              (Values{"levels_unlocked=2", "total_coins=100", "weapons_unlocked_2=1"}));
}

// The file refuses the second write of the group after taking the first: neither stays, so no
// weapon is had for free; both are kept in memory and written together once the file takes them.
TEST(TransactionTest, AGroupTheFileRefusesLeavesNothingHalfDone) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("total_coins", 500);
    refuse_writes_of(file, "weapons_unlocked_2");

    EXPECT_FALSE(buy_weapon_two(*store));
    EXPECT_EQ(stored_values(file), Values{"total_coins=500"});
    EXPECT_NE(error_with(log, {"could not save 'total_coins', 'weapons_unlocked_2' to ",
                               "refused for the test"}),
              "")
        << testing::PrintToString(error_lines(log));
    EXPECT_EQ(store->warning(),
              "progress is not being saved: 2 changes could not be written (refused for the test)");
    EXPECT_EQ(store->get_int("weapons_unlocked_2"), 1);
    EXPECT_EQ(store->get_int("total_coins"), 100);

    store->mark_safe_moment();  // still refused: neither part is written
    EXPECT_EQ(stored_values(file), Values{"total_coins=500"});
    refuse_writes_of(file, "");
    store->mark_safe_moment();
    EXPECT_EQ(store->warning(), "");
    EXPECT_EQ(stored_values(file), (Values{"total_coins=100", "weapons_unlocked_2=1"}));
}

TEST(TransactionTest, InMemoryStoreKeepsTheValues) {
    Log log;
    auto store = PreferenceStore::open_in_memory(log);
    EXPECT_FALSE(buy_weapon_two(*store));
    EXPECT_EQ(store->get_int("total_coins"), 100);
    EXPECT_EQ(store->warning(), "");
}

}  // namespace
}  // namespace engine
