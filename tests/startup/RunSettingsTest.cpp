/*
 * Checks how the run's settings and the weapon record take their values from saved preferences,
 * and what they hold when nothing is saved. Each test fills the preferences before adding the
 * component, since adding it is what reads them. Volumes and mute flags are static, so they
 * outlive a world and carry over into the next one. The record is instead reached through
 * Instance(), which adopts, creates or replaces the one in the current world.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "startup/GameManager1.h"
#include "startup/game_data.h"

namespace {

TEST(GameManager1, OnlyYesMutes) {
    struct Case {
        const char* stored;  // nullptr: no entry
        bool muted;
    };
    // The match is exact and case-sensitive. "YES" comes right after "yes", so it also shows that
    // a flag left true by an earlier world is set back to false.
    for (Case c : {Case{nullptr, false}, Case{"no", false}, Case{"maybe", false}, Case{"yes", true},
                   Case{"YES", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        engine::World world;
        if (c.stored) {
            world.prefs().set_string("Music", c.stored);
            world.prefs().set_string("Sound", c.stored);
        }
        world.create_scene("s").create_object("settings").add<GameManager1>();
        EXPECT_EQ(GameManager1::isMusicMute, c.muted);
        EXPECT_EQ(GameManager1::isSoundMute, c.muted);
    }
}

TEST(GameManager1, RunStartsAtTheSavedVolumes) {
    engine::reset_run_statics();
    engine::World world;
    world.prefs().set_float("music_value", 0.3f);
    // A saved zero counts as a value. That differs from having no entry, which leaves the static
    // as it was, as the second world below shows with 0.7.
    world.prefs().set_float("sound_value", 0.0f);
    world.create_scene("s").create_object("settings").add<GameManager1>();
    EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.3f);
    EXPECT_FLOAT_EQ(GameManager1::sound_volume, 0.0f);

    GameManager1::sound_volume = 0.7f;
    engine::World fresh;
    fresh.create_scene("s").create_object("settings").add<GameManager1>();
    EXPECT_FLOAT_EQ(GameManager1::sound_volume, 0.7f) << "nothing saved leaves the run's value";
}

TEST(GameData, FirstReadOfTheWeaponNumberStoresOne) {
    engine::World world;
    world.create_scene("s");
    game_data* record = game_data::Instance();
    ASSERT_NE(record, nullptr);
    // Has to come before the getter, because reading the number is what writes the entry.
    EXPECT_FALSE(world.prefs().has("weapon_sel_1"));
    EXPECT_EQ(record->get_ist_weapon_no(), 1);
    EXPECT_EQ(world.prefs().get_int("weapon_sel_1"), 1);
    record->set_ist_weapon_no(3);
    EXPECT_EQ(record->get_ist_weapon_no(), 3);
}

TEST(GameData, MadeOnDemandSurvivesSceneChanges) {
    engine::World world;
    world.create_scene("first");
    game_data* record = game_data::Instance();
    record->zoom = 4;
    EXPECT_EQ(record->object().name(), "game_data");
    world.create_scene("second");
    EXPECT_EQ(game_data::Instance(), record);
    EXPECT_EQ(game_data::Instance()->zoom, 4);
}

TEST(GameData, OneFoundInTheSceneIsAdoptedAndRenamed) {
    engine::World world;
    auto& placed = world.create_scene("s").create_object("weapon record").add<game_data>();
    EXPECT_EQ(game_data::Instance(), &placed);
    EXPECT_EQ(placed.object().name(), "game_data");
}

TEST(GameData, DuplicatesAreLoggedDestroyedAndReplacedByAFreshOne) {
    engine::World world;
    engine::Scene& scene = world.create_scene("s");
    auto& first = scene.create_object("a").add<game_data>();
    auto& second = scene.create_object("b").add<game_data>();
    first.ist_damage = 5;
    second.zoom = 3;
    // Instance() destroys both objects, which leaves `first` and `second` dangling. These
    // references turn empty instead, so they can still be tested afterwards.
    engine::Ref<engine::SceneObject> a = &first.object();
    engine::Ref<engine::SceneObject> b = &second.object();

    game_data* fresh = game_data::Instance();
    EXPECT_TRUE(world.log().contains(
        "You have more than one game_data in the scene. You only need 1, it's a singleton!"));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    ASSERT_NE(fresh, nullptr);
    // The duplicates held a damage of 5 and a zoom of 3, so ones throughout show that nothing was
    // carried over from either.
    EXPECT_EQ(fresh->ist_clip_size, 1);
    EXPECT_EQ(fresh->ist_damage, 1);
    EXPECT_EQ(fresh->zoom, 1);
    EXPECT_EQ(game_data::Instance(), fresh);
}

}  // namespace
