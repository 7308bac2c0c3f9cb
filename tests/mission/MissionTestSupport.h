#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scenes/Template.h"
#include "mission/EnemyWaveSystem.h"

// Stands in for the HUD on the "ingamegui" object: records the results and kill updates it is
// sent, as named messages reach it.
class HudRecorder : public engine::Component {
public:
    ENGINE_DESCRIBED(HudRecorder)

    std::vector<bool> results;
    int kill_updates = 0;

    void game_is_ended(bool won) { results.push_back(won); }
    void update_soldier_killed() { ++kill_updates; }
};

// Stands in for the voice-line player on the "interactive_sound" object.
class VoiceRecorder : public engine::Component {
public:
    ENGINE_DESCRIBED(VoiceRecorder)

    std::vector<std::string> lines;

    void play_mission_accomplished() { lines.push_back("play_mission_accomplished"); }
    void play_generic_mission_fail() { lines.push_back("play_generic_mission_fail"); }
    void play_head_shot() { lines.push_back("play_head_shot"); }
};

// A bare enemy: the root tag and the AI flags the mission reads, nothing else.
engine::Template fake_enemy_template();

// Levels for the wave tables: element 0 unused, level 1 holds the given waves.
std::vector<LEVELS> one_level(std::initializer_list<int> wave_sizes);

// Objects placed along the x axis at the given distances from the origin.
std::vector<engine::Ref<engine::SceneObject>> points_along_x(engine::Scene& scene,
                                                             std::initializer_list<float> xs);

bool log_has_error_containing(engine::World& world, const std::string& text);
