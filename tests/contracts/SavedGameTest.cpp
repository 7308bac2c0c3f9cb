/*
 * Pins the stored form of the saved game: how composed keys are spelled, what a read gives for an
 * absent key, when a first-start value is written, and which type an entry stores. Several tests
 * write through a typed entry and read back from the store by the raw key, so a changed key or
 * type shows up even when the entry still agrees with itself. Each fixture test opens its own
 * in-memory store, so no value carries over between them.
 */
#include "contracts/SavedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// The composed keys are the save's format: plain decimals, prefix and suffix exactly so.
TEST(SavedGame, ComposedKeysKeepTheStoredSpelling) {
    struct Case {
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        {std::string(saved::level_fail_count(5).key()), "level_no_5_fail_count"},
        {std::string(saved::gift_weapon(12).key()), "12weapon"},
        {std::string(saved::random_panels(1).key()), "RandomPanels1"},
        {std::string(saved::weapons_unlocked(3).key()), "weapons_unlocked_3"},
        {std::string(saved::weapon_upgrade(3, saved::statistic::damage).key()), "weapon_3_damage"},
        {std::string(saved::weapon_upgrade(10, saved::statistic::clipsize).key()),
         "weapon_10_clipsize"},
        {std::string(saved::stars_value(2).key()), "stars_value2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

class SavedEntries : public ::testing::Test {
protected:
    // Declared before the store, which is opened with it, so the log is built first and destroyed
    // last.
    engine::Log log;
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::open_in_memory(log);
};

TEST_F(SavedEntries, ReadTheStoresDefaultOrTheReadersFallbackWhenAbsent) {
    EXPECT_EQ(saved::RunningLevel.get(*prefs), 0);
    // The same absent key gives 0 or 1 depending on the caller's fallback, so reading it stores
    // nothing.
    EXPECT_EQ(saved::RunningLevel.get(*prefs, 1), 1);
    EXPECT_EQ(saved::PlayerArmour.get(*prefs, 100.0f), 100.0f);
    EXPECT_EQ(saved::Music.get(*prefs), "");
    EXPECT_EQ(saved::Music.get(*prefs, saved::not_muted), "no");
    EXPECT_FALSE(saved::PlayerConsent.present(*prefs));
}

TEST_F(SavedEntries, FirstStartValuesAreWrittenOnlyWhenAbsent) {
    EXPECT_TRUE(saved::consent.write_when_absent(*prefs));
    EXPECT_EQ(prefs->get_int("consent"), -1);
    // 42 is a value already in the save: neither the entry's own first value nor the 999999 passed
    // in may replace it.
    saved::total_coins.set(*prefs, 42);
    EXPECT_FALSE(saved::total_coins.write_when_absent(*prefs));
    EXPECT_FALSE(saved::total_coins.write_when_absent(*prefs, 999999));
    EXPECT_EQ(prefs->get_int("total_coins"), 42);
    EXPECT_TRUE(saved::which_country.write_when_absent(*prefs));
    // Had the key not been written, this read would return "absent".
    EXPECT_EQ(prefs->get_string("which_country", "absent"), "");
    EXPECT_TRUE(saved::level_fail_count(2).write_when_absent(*prefs));
    EXPECT_EQ(prefs->get_int("level_no_2_fail_count"), 1);
}

TEST_F(SavedEntries, KeepTheirTypeInTheStore) {
    saved::music_value.set(*prefs, 0.25f);
    saved::Sound.set(*prefs, saved::muted);
    saved::gift_weapon(4).set(*prefs, 1);
    EXPECT_EQ(prefs->get_float("music_value"), 0.25f);
    EXPECT_EQ(prefs->get_string("Sound"), "yes");
    EXPECT_EQ(prefs->get_int("4weapon"), 1);
    // Another type under the key reads as absent.
    EXPECT_EQ(prefs->get_int("music_value", -7), -7);
}

}  // namespace
