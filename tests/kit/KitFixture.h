/*
 * Builds a small headless world in which the kit's components can be tested without the game
 * around them. The fixture lays the ground, and its helpers put players, enemies, vehicles and
 * walls into one scene, using the kit's own builders and templates with one shared set of names.
 * Components react as frames are run, so a test arranges objects, advances time and then reads
 * their public state. Recorder components take the place of the mission, the wave system and the
 * pain overlay and count what they are told.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/MissionHooks.h"
#include "kit/PlayerHealth.h"
#include "kit/PlayerRig.h"
#include "kit/Templates.h"
#include "kit/Walker.h"
#include "kit/WeaponSlots.h"

namespace kit::test {

// The game's names, spelt as the mission scene gives them to the kit.
inline const GameNames& game_names() {
    // Made once, on the first call, and shared as a constant from then on, so a test cannot alter
    // the names for another.
    static const GameNames names = [] {
        GameNames made;
        made.player_tag = "Player";
        made.enemy_tag = "Flesh";
        made.current_weapon_tag = "gun";
        made.wave_system_tag = "wavesystem";
        made.hud_tag = "ingamegui";
        made.selected_weapon_key = "weapon_sel_1";
        made.player_armour_key = "PlayerArmour";
        made.upgrade_key = [](int weapon_number, Upgrade statistic) {
            // A statistic other than damage or clip_size ends up as "zoom". Weapon 4 with
            // clip_size gives "weapon_4_clipsize".
            const char* name = statistic == Upgrade::damage      ? "damage"
                               : statistic == Upgrade::clip_size ? "clipsize"
                                                                 : "zoom";
            return "weapon_" + std::to_string(weapon_number) + "_" + name;
        };
        return made;
    }();
    return names;
}

// Stands in for the mission's outcome controller.
class DeathCounter : public engine::Component, public PlayerDeathHandler {
public:
    void CallGameFail() override { ++calls; }
    int calls = 0;
};

// Stands in for the wave system.
class KillCounter : public engine::Component, public EnemyDeathHandler {
public:
    // Soldiers are counted here and vehicles are listed by kind below, so a test can tell which of
    // the two calls a death led to.
    void EnemyDiedNew() override { ++calls; }
    void VehicleDestroyed(VehicleKind kind) override { destroyed.push_back(kind); }
    int calls = 0;
    std::vector<VehicleKind> destroyed;
};

// Stands in for the pain overlay: notes what it was asked and how far its sequence ran.
class PainRecorder : public engine::Component, public PainDisplay {
public:
    engine::Sequence FadeIn(engine::Color color, float fadeLength) override {
        asked_color = color;
        asked_length = fadeLength;
        ++sequences_begun;
        // The wait splits the sequence in two: the begun count shows that it was entered, the
        // finished count that frames carried it on to its end.
        co_await engine::next_frame();
        ++sequences_finished;
    }
    engine::Color asked_color;
    float asked_length = 0.0f;
    int sequences_begun = 0;
    int sequences_finished = 0;
};

// A world with flat ground at y = 0 and helpers for the player, enemies and walls.
class KitFixture {
protected:
    KitFixture() {
        engine::SceneObject& ground = scene.create_object("ground");
        // The box is 1 high, so its centre must lie at -0.5 for its top to be at y = 0.
        ground.transform().set_position({0, -0.5f, 0});
        ground.add<engine::BoxCollider>().size = {400, 1, 400};
    }

    // The size is the full extent: a depth of 1 centred at z = -5.5 has its near face at -5.
    engine::SceneObject& add_box(const std::string& name, const glm::vec3& centre,
                                 const glm::vec3& size) {
        engine::SceneObject& box = scene.create_object(name);
        box.transform().set_position(centre);
        box.add<engine::BoxCollider>().size = size;
        return box;
    }

    // The player facing -Z, built but not yet started.
    engine::SceneObject& build_unstarted_player(const std::vector<int>& gift_slots,
                                                const glm::vec3& position = {0, 0, 0}) {
        engine::SceneObject& player =
            build_player(scene.create_object("player"), game_names(), gift_slots);
        player.transform().set_position(position);
        return player;
    }

    // The player facing -Z with the shop's weapon only, started.
    engine::SceneObject& add_player(const glm::vec3& position = {0, 0, 0}) {
        engine::SceneObject& player = build_unstarted_player({}, position);
        // The first frame starts the player's components, so preferences that matter at the start
        // must be stored before this helper is called.
        world.run_frame();
        return player;
    }

    engine::SceneObject& add_enemy(const glm::vec3& position) {
        // The quaternion takes w first, so this is no rotation. No frame is run here.
        return world.instantiate(enemy_template(game_names()), position, glm::quat(1, 0, 0, 0));
    }

    engine::SceneObject& add_vehicle(VehicleKind kind, const glm::vec3& position,
                                     const VehicleTuning& tuning = {}) {
        return world.instantiate(vehicle_template(game_names(), kind, tuning), position,
                                 glm::quat(1, 0, 0, 0));
    }

    KillCounter& add_wave_system() {
        engine::SceneObject& waves = scene.create_object("wave_system");
        // Must match wave_system_tag in game_names().
        waves.set_tag("wavesystem");
        return waves.add<KillCounter>();
    }

    void run_seconds(float seconds) {
        // Adding a half rounds to the nearest frame, where a bare cast would lose one if the
        // division fell just short of a whole number. Zero seconds runs no frame.
        const int frames = static_cast<int>(seconds / engine::Clock::headless_step + 0.5f);
        for (int i = 0; i < frames; ++i) world.run_frame();
    }

    // Declared before the scene because members are initialised in order and the scene is made
    // from the world.
    engine::World world;
    engine::Scene& scene = world.create_scene("s");
};

// The fixture stays apart from ::testing::Test so that it can also be joined to TestWithParam,
// which brings a Test base of its own.
class KitTest : public KitFixture, public ::testing::Test {};

template <class Case>
class KitTableTest : public KitFixture, public ::testing::TestWithParam<Case> {};

}  // namespace kit::test
