/*
 * Plays the mission scene through its buttons, keys and components, then checks hit points, HUD
 * text, sounds and enemies. A test first writes preferences and static settings, then opens the
 * mission with start() or start_without_ads(), acts, and runs frames so that the scene can react
 * before the checks. The fight tests read the log of played sounds, which also holds the ones
 * nobody could hear, so "played" and "audible" are checked apart. GameManager and GameManager1
 * hold static values that outlive a test's world, so tests that depend on them set them before
 * use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/PlayerHealth.h"
#include "kit/TopMost.h"
#include "kit/Weapon.h"
#include "kit/WeaponSlots.h"
#include "mission/GameManager.h"
#include "mission/HealFlash.h"
#include "mission/LevelData.h"
#include "services/VideoAdNetwork.h"
#include "startup/GameManager1.h"
#include "tests/scenes/GameSceneFixture.h"

namespace {

// The real mission scene of a returning player (no tutorials), started with its start button.
class MissionScene : public GameSceneFixture, public testing::Test {
protected:
    // The level number is static, so it is set again for each test; otherwise a test that chose
    // level 40 or 152 would pass its choice on to the next one.
    MissionScene() {
        world.prefs().set_int("TutFirstLevel", 1);
        world.prefs().set_int("TutSecondLevel", 1);
        GameManager::level_no = 2;
    }
    // Preferences and the level number have to be in place before this call. One frame runs before
    // the press so that the opened scene has been stepped once, and one after it so that the
    // mission can react.
    void start() {
        open("1");
        world.run_frame();
        press("start_button");
        world.run_frame();
    }
    kit::PlayerHealth& player() { return *object("Player").get<kit::PlayerHealth>(); }
    std::string text(const std::string& name) { return object(name).get<engine::Text>()->text; }
    // Every sound of the clip started so far, heard or not.
    std::vector<engine::PlayedSound> sounds_of(const std::string& clip) {
        // The cast is by reference, so it throws std::bad_cast if the world's audio is not the
        // silent recorder. The result is a fresh list of copies in the order the recorder holds
        // them; callers must ask again after more frames have run.
        std::vector<engine::PlayedSound> found;
        const auto& silent = dynamic_cast<const engine::SilentAudio&>(world.audio());
        for (const engine::PlayedSound& sound : silent.played()) {
            if (sound.clip == clip) found.push_back(sound);
        }
        return found;
    }
    // No video ad holds the fight for the tests that listen to it.
    void start_without_ads() {
        // The ad setting goes in before the scene opens, the hit points after it, because the
        // Player object comes with the scene. A float near 1e9 moves in steps of 64, so
        // subtracting a hit of 30 from it changes nothing.
        world.service<services::VideoAdNetwork>().set_fill(services::VideoAdNetwork::Fill::never);
        start();
        player().max_hit_points = player().hit_points = 1e9f;
    }
    // Whether a soldier's eyes at the spot would see the player's chest, the way a soldier looks.
    bool seen_from(const glm::vec3& spot) {
        // The ray runs from the eye to a point 1.2 above the player's position and no further, so
        // things behind the player do not count. Soldiers are masked out, or another member of the
        // wave could block the line. A ray that hits nothing counts as not seen.
        engine::SceneObject& target = object("Player");
        const glm::vec3 eye = spot + glm::vec3(0.0f, kit::EnemyAI::eye_height, 0.0f);
        const glm::vec3 to_chest =
            target.transform().position() + glm::vec3(0.0f, 1.2f, 0.0f) - eye;
        const auto hit = world.service<engine::PhysicsSpace>().ray_cast(
            eye, to_chest, glm::length(to_chest), engine::mask_without(kit::EnemyAI::enemy_layer));
        return hit && &kit::top_most(*hit->object) == &target;
    }
    // A soldier of the wave brought to the given distance from the player, on a line the player
    // can be seen along, and let loose; the rest of the wave holds its fire, so every shot heard
    // is its.
    kit::EnemyAI& enemy_at(float distance) {
        // Needs a started mission with at least one soldier, because front() of an empty vector is
        // undefined.
        const std::vector<kit::EnemyAI*> wave = world.find_components<kit::EnemyAI>();
        // The chosen soldier is silenced along with the others and gets its permission back only
        // after it has been moved, so it cannot shoot from its old place in between.
        for (kit::EnemyAI* other : wave) other->IsAllowToAttack = false;
        kit::EnemyAI& enemy = *wave.front();
        const glm::vec3 player_at = object("Player").transform().position();
        constexpr int directions = 36;
        // Tries 36 spots on a circle, 10 degrees apart, at the player's own height. Turn 0 is
        // straight along +z and turn 9, at 90 degrees, along +x; the first spot with an open line
        // is taken.
        for (int turn = 0; turn < directions; ++turn) {
            const float angle = glm::two_pi<float>() * static_cast<float>(turn) / directions;
            const glm::vec3 spot =
                player_at + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
            if (!seen_from(spot)) continue;
            enemy.object().transform().set_position(spot);
            enemy.IsAllowToAttack = true;
            return enemy;
        }
        // A fatal FAIL() only compiles in a function returning void, so this records the failure
        // and still returns the soldier, unmoved and not allowed to attack.
        ADD_FAILURE() << "no open line " << distance << " m from the player";
        return enemy;
    }
};

TEST_F(MissionScene, AnEquippedVestTakesHitsFirstAndShowsOnTheHud) {
    world.prefs().set_int("armour_equipped", 1);
    start();
    EXPECT_TRUE(active("armour_readout"));
    EXPECT_EQ(text("armour_value_count"), "50");
    // The vest starts at 50, so a hit of 30 leaves 20 and nothing gets through to the 100 hit
    // points. The frame that follows gives the HUD time to rewrite its numbers.
    player().take_damage(30);
    world.run_frame();
    EXPECT_FLOAT_EQ(player().hit_points, 100.0f);
    EXPECT_EQ(text("armour_value_count"), "20");
    EXPECT_EQ(text("health_value_count"), "100");
}

TEST_F(MissionScene, WithoutAVestTheHitPointsTakeEveryHit) {
    start();
    EXPECT_FALSE(active("armour_readout"));
    // With no vest to absorb it, the hit of 30 comes straight off the hit points: 100 - 30 = 70.
    player().take_damage(30);
    world.run_frame();
    EXPECT_FLOAT_EQ(player().hit_points, 70.0f);
    EXPECT_EQ(text("health_value_count"), "70");
}

TEST_F(MissionScene, EnemiesWearAHealthBarThatShrinksWithEachHit) {
    start();
    engine::SceneObject* enemy = world.find_with_tag("Flesh");
    ASSERT_NE(enemy, nullptr);
    engine::SceneObject* fill = enemy->find_child("health_bar/fill");
    ASSERT_NE(fill, nullptr);
    auto& health = *enemy->get<kit::EnemyHealth>();
    // A quarter of the hit points is taken, so the fill must be left at 1 - 0.25 = 0.75 of its
    // width. No frame runs before the check, so the bar has to be rescaled during the hit itself.
    health.take_hit(health.hit_points / 4, false);
    EXPECT_FLOAT_EQ(fill->transform().local_scale().x, 0.75f);
}

TEST_F(MissionScene, TheHudCountsTheRoundsLeftAndShowsReloads) {
    start();
    kit::Weapon& weapon = *object("Player").get<kit::WeaponSlots>()->current_weapon();
    const std::string full = std::to_string(weapon.clip_size);
    world.run_frame();
    EXPECT_EQ(text("ammo_count"), full + " / " + full);
    weapon.fire();
    world.run_frame();
    EXPECT_EQ(text("ammo_count"), std::to_string(weapon.clip_size - 1) + " / " + full);
    EXPECT_FALSE(active("reload_indicator"));
    weapon.reload();
    world.run_frame();
    EXPECT_TRUE(active("reload_indicator"));
    // Runs a tenth of a second past the reload time, so the check does not depend on the exact
    // frame in which the reload ends.
    run_seconds(weapon.reload_time + 0.1f);
    EXPECT_FALSE(active("reload_indicator"));
    EXPECT_EQ(text("ammo_count"), full + " / " + full);
}

TEST_F(MissionScene, AMedKitIsHeardWhenUsed) {
    world.prefs().set_int("medic_pack_count", 2);
    start();
    // The player is hurt first so that the kit has something to heal. One kit of the two must be
    // used up, and its sound played exactly once.
    player().take_damage(50);
    world.run_frame();
    ASSERT_TRUE(press("medi_kit_button"));
    EXPECT_EQ(world.prefs().get_int("medic_pack_count"), 1);
    EXPECT_EQ(times_played("medic_sound"), 1);
}

TEST_F(MissionScene, TheObjectiveComesBackOnResume) {
    start();
    EXPECT_TRUE(active("objective"));
    ASSERT_TRUE(press("PauseButton"));
    EXPECT_FALSE(active("objective"));
    ASSERT_TRUE(press("resume_button"));
    EXPECT_TRUE(active("objective"));
}

// The level file says how tough each level's soldiers are; the mission's wave wears it, and a
// later level's soldiers take more to kill, hit harder and aim better.
TEST_F(MissionScene, TheWaveIsAsToughAsItsLevelSays) {
    const LevelTable levels = load_level_table(default_level_file(), world.log());
    // The level is set before the scene opens because the wave is created with it. The numbers are
    // returned as a copy, so they stay usable after the next call has opened the scene again. A
    // missing soldier is reported and yields a default tuning, since ASSERT cannot be used in a
    // lambda that returns a value.
    const auto soldier_of_level = [&](int level) {
        GameManager::level_no = level;
        open("1");
        const auto* enemy = world.find_with_tag("Flesh");
        const auto* mind = enemy ? enemy->get<kit::EnemyAI>() : nullptr;
        EXPECT_NE(mind, nullptr);
        return mind ? kit::SoldierTuning{enemy->get<kit::EnemyHealth>()->hit_points,
                                         mind->damage_per_shot, mind->spread_degrees}
                    : kit::SoldierTuning{};
    };
    for (int level : {2, 40}) {
        const kit::SoldierTuning soldier = soldier_of_level(level);
        const kit::SoldierTuning wanted = enemies_of_level(levels, level);
        EXPECT_FLOAT_EQ(soldier.hit_points, wanted.hit_points) << "level " << level;
        EXPECT_FLOAT_EQ(soldier.damage_per_shot, wanted.damage_per_shot) << "level " << level;
        EXPECT_FLOAT_EQ(soldier.spread_degrees, wanted.spread_degrees) << "level " << level;
    }
    // The loop above only shows that soldiers match the table; this shows that the table itself
    // gets harder. A smaller spread means a better aim, hence the reversed comparison.
    const kit::SoldierTuning early = soldier_of_level(2), late = soldier_of_level(40);
    EXPECT_GT(late.hit_points, early.hit_points);
    EXPECT_GT(late.damage_per_shot, early.damage_per_shot);
    EXPECT_LT(late.spread_degrees, early.spread_degrees);
}

// Level 152 places its waves 20 m away and more, out to the far corners of the map. A player who
// stands still and cannot die is found by the whole first wave, which closes in to fight, in a
// small part of the level's ten and a half minutes.
TEST_F(MissionScene, AWaveThatHasNotFoundThePlayerComesForThem) {
    // Replaces the level 2 chosen by the constructor, and must come before start().
    GameManager::level_no = 152;
    start();
    kit::PlayerHealth& health = player();
    health.max_hit_points = health.hit_points = 1e9f;
    const glm::vec3 stand = object("Player").transform().position();
    const std::vector<kit::EnemyAI*> wave = world.find_components<kit::EnemyAI>();
    ASSERT_GE(wave.size(), 10u);
    // Distance is measured on the ground only, so a soldier on higher or lower terrain is not
    // counted as further off. The 5 m of slack let one with an attack distance of 20 pass at up to
    // 25 m.
    const auto closed_in = [&](const kit::EnemyAI* enemy) {
        glm::vec3 away = enemy->object().transform().position() - stand;
        away.y = 0.0f;
        return enemy->isenemyfound && glm::length(away) <= enemy->attack_distance + 5.0f;
    };
    // 90 of the level's 630 seconds, a seventh of its time.
    run_seconds(90.0f);
    for (const kit::EnemyAI* enemy : wave) {
        EXPECT_TRUE(closed_in(enemy))
            << enemy->object().name() << " at " << enemy->object().transform().position().x << ", "
            << enemy->object().transform().position().z;
    }
}

TEST_F(MissionScene, TheFightIsHeardFromWhereItHappens) {
    // The strike must be in stock before the mission starts, or the button below would have
    // nothing to spend.
    world.prefs().set_int("air_strike_count", 1);
    start_without_ads();
    object("Player").get<kit::WeaponSlots>()->current_weapon()->fire();
    world.run_frame();
    ASSERT_EQ(sounds_of("gunshot").size(), 1u);
    EXPECT_EQ(sounds_of("gunshot")[0].source, "weapon_0");
    EXPECT_TRUE(sounds_of("gunshot")[0].audible());

    ASSERT_TRUE(press("air_strike_button"));
    // One second has to be enough for both the fly-by and the explosion, each heard exactly once.
    run_seconds(1.0f);
    ASSERT_EQ(sounds_of("jet_flyby").size(), 1u);
    ASSERT_EQ(sounds_of("explosion").size(), 1u);
    EXPECT_TRUE(sounds_of("explosion")[0].audible());

    enemy_at(6.0f);
    run_seconds(3.0f);
    const auto near_shots = sounds_of("enemy_shot");
    ASSERT_FALSE(near_shots.empty());
    EXPECT_TRUE(near_shots[0].audible());
    EXPECT_GT(near_shots[0].volume, 0.4f);
}

TEST_F(MissionScene, AFarEnemyIsHeardFainterThanANearOne) {
    start_without_ads();
    // The number of shots heard so far is kept, so shots[before] is the first one fired after the
    // soldier was moved and the earlier distance cannot leak in. If no new shot came, -1 is
    // returned, which the checks for a volume above zero turn into a failure.
    const auto first_shot_from = [&](float distance) {
        const std::size_t before = sounds_of("enemy_shot").size();
        kit::EnemyAI& enemy = enemy_at(distance);
        // Puts the player within the soldier's reach wherever it stands: placed at 45 m it gets a
        // reach of 55.
        enemy.attack_distance = distance + 10.0f;
        run_seconds(3.0f);
        const auto shots = sounds_of("enemy_shot");
        return shots.size() > before ? shots[before].volume : -1.0f;
    };
    const float near = first_shot_from(5.0f);
    const float far = first_shot_from(45.0f);
    ASSERT_GT(near, 0.0f);
    ASSERT_GT(far, 0.0f);
    EXPECT_LT(far, near * 0.5f);
}

// A med kit used in the fight shows it worked: a green glow that fades out.
TEST_F(MissionScene, AMedKitFlashesGreen) {
    world.prefs().set_int("medic_count", 1);
    start_without_ads();
    // Undoes the huge hit points from start_without_ads(): 20 of 200 leaves room for the kit to
    // show a gain.
    player().max_hit_points = 200.0f;
    player().hit_points = 20.0f;
    world.run_frame();
    auto& flash = *object("Hud").get<HealFlash>();
    flash.refresh();
    EXPECT_TRUE(flash.shapes.empty()) << "no glow before the kit";

    ASSERT_TRUE(press("medi_kit_button"));
    world.run_frame();
    EXPECT_GT(player().hit_points, 20.0f);
    flash.refresh();
    ASSERT_EQ(flash.shapes.size(), 1u);
    // The shape is a variant, so std::get throws if the glow is anything but an OverlayQuad. The
    // alpha of its top colour is kept to compare with the later, fainter one.
    const float first = std::get<engine::OverlayQuad>(flash.shapes[0]).top.a;
    EXPECT_GT(first, 0.2f);

    run_seconds(HealFlash::seconds / 2);
    flash.refresh();
    ASSERT_EQ(flash.shapes.size(), 1u);
    EXPECT_LT(std::get<engine::OverlayQuad>(flash.shapes[0]).top.a, first);
    // Together with the half above, one and a half times the glow's length has passed, so it must
    // be gone.
    run_seconds(HealFlash::seconds);
    flash.refresh();
    EXPECT_TRUE(flash.shapes.empty());
}

// One case of the music test: the name ends up in the test's name, "yes" in saved_music means
// muted, and heard is the expected outcome.
struct MusicSetting {
    const char* name;
    const char* saved_music;
    float volume;
    bool heard;
};

// MissionScene already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FightMusicUnderTheMusicSetting : public MissionScene,
                                       public testing::WithParamInterface<MusicSetting> {};

// The fight has a track of its own that loops, under the music setting and below its volume so
// that the shots stand out over it.
TEST_P(FightMusicUnderTheMusicSetting, PlaysItsLoopUnderTheShots) {
    // The save and the run-wide settings the launch read from it.
    world.prefs().set_string("Music", GetParam().saved_music);
    world.prefs().set_float("music_value", GetParam().volume);
    // The std::string makes this compare the letters; two plain char pointers would be compared by
    // address.
    GameManager1::isMusicMute = GetParam().saved_music == std::string("yes");
    GameManager1::music_volume = GetParam().volume;
    start_without_ads();
    const auto tracks = sounds_of("fight_theme");
    // A muted track is still started and recorded, so exactly one is expected in each case and
    // only audible() differs.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].source, "fight_music");
    EXPECT_TRUE(tracks[0].loop);
    EXPECT_EQ(tracks[0].audible(), GetParam().heard);
    // At a setting of 0.5 the track may reach 0.35 at most; at 0 it has to be exactly silent.
    EXPECT_LE(tracks[0].volume, GetParam().volume * 0.7f);
    EXPECT_TRUE(sounds_of("menu_theme").empty());
}

// The muted case keeps its volume at 0.5 and the zero case is not muted, so each shows on its own
// that it silences the music.
INSTANTIATE_TEST_SUITE_P(Settings, FightMusicUnderTheMusicSetting,
                         testing::Values(MusicSetting{"on", "no", 0.5f, true},
                                         MusicSetting{"muted", "yes", 0.5f, false},
                                         MusicSetting{"volume_zero", "no", 0.0f, false}),
                         [](const auto& setting) { return std::string(setting.param.name); });

// One case of the sound test, laid out like MusicSetting but for the saved "Sound" choice and the
// effects volume.
struct SoundSetting {
    const char* name;
    const char* saved_sound;
    float volume;
    bool heard;
};

class FightUnderTheSoundSettings : public MissionScene,
                                   public testing::WithParamInterface<SoundSetting> {};

TEST_P(FightUnderTheSoundSettings, ShotsAndBlastsFollowTheSoundRule) {
    world.prefs().set_string("Sound", GetParam().saved_sound);
    world.prefs().set_int("air_strike_count", 1);
    start_without_ads();
    // Set once the mission is running, unlike the music volume, so the shots and blasts below have
    // to follow a volume changed during the fight.
    GameManager1::sound_volume = GetParam().volume;
    world.run_frame();
    object("Player").get<kit::WeaponSlots>()->current_weapon()->fire();
    ASSERT_TRUE(press("air_strike_button"));
    run_seconds(1.0f);
    for (const char* clip : {"gunshot", "jet_flyby", "explosion"}) {
        const auto sounds = sounds_of(clip);
        ASSERT_EQ(sounds.size(), 1u) << clip;
        EXPECT_EQ(sounds[0].audible(), GetParam().heard) << clip;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, FightUnderTheSoundSettings,
                         testing::Values(SoundSetting{"on", "no", 0.5f, true},
                                         SoundSetting{"muted", "yes", 0.5f, false},
                                         SoundSetting{"volume_zero", "no", 0.0f, false}),
                         [](const auto& setting) { return std::string(setting.param.name); });

}  // namespace

// A player at the keys: each HUD key does what a tap on its button does.
class MissionAtTheKeys : public MissionScene {
protected:
    // The key is down for one frame and up for the next. Without the release it would stay held,
    // and a second press of the same key, such as escape to pause and then resume, would not be a
    // new one.
    void press_key(const std::string& key) {
        world.input().queue_key(key, true);
        world.run_frame();
        world.input().queue_key(key, false);
        world.run_frame();
    }
};

TEST_F(MissionAtTheKeys, TheSwitchKeyClearsTheSwitchStepOfTheSecondTutorial) {
    // Wipes the flags the constructor set and puts back only the first, so the mission opens with
    // its second tutorial.
    world.prefs().clear();
    world.prefs().set_int("TutFirstLevel", 1);
    start();
    ASSERT_TRUE(active("TutSecondLevel"));
    EXPECT_EQ(text("HudCanvas/TutorialMian/TutSecondLevel/hint"), "Press Q to change your weapon");
    press_key("q");
    EXPECT_FALSE(active("TutorialMian"));
    EXPECT_TRUE(world.prefs().has("TutSecondLevel"));
    EXPECT_TRUE(active("PauseButton"));
}

TEST_F(MissionAtTheKeys, TheHudKeysUseItemsToggleAutoFireAndPause) {
    world.prefs().set_int("medic_pack_count", 2);
    world.prefs().set_int("air_strike_count", 2);
    // Ads are turned off by hand because start_without_ads() would also raise the hit points, and
    // the 50 damage is meant to count.
    world.service<services::VideoAdNetwork>().set_fill(services::VideoAdNetwork::Fill::never);
    start();
    player().take_damage(50);
    world.run_frame();
    press_key("h");
    EXPECT_EQ(world.prefs().get_int("medic_pack_count"), 1);
    press_key("g");
    EXPECT_EQ(world.prefs().get_int("air_strike_count"), 1);
    // Only a change is checked, so the test does not depend on which way the switch stood at
    // first.
    const int auto_fire = world.prefs().get_int("AutoShoot");
    press_key("f");
    EXPECT_NE(world.prefs().get_int("AutoShoot"), auto_fire);
    press_key("escape");
    EXPECT_TRUE(active("pause_panel"));
    EXPECT_EQ(world.clock().time_scale(), 0.0f);
    // Under the pause panel the HUD's keys press nothing.
    press_key("h");
    // One kit is still left, so an unchanged count shows that the key was ignored, not that the
    // stock had run out.
    EXPECT_EQ(world.prefs().get_int("medic_pack_count"), 1);
    press_key("escape");
    EXPECT_FALSE(active("pause_panel"));
    EXPECT_EQ(world.clock().time_scale(), 1.0f);
}
