#include "tests/mission/MissionTestSupport.h"

#include "kit/EnemyAI.h"

ENGINE_DESCRIBE(HudRecorder) {
    t.operation(ENGINE_NAMED(game_is_ended)).operation(ENGINE_NAMED(update_soldier_killed));
}

ENGINE_DESCRIBE(VoiceRecorder) {
    t.operation(ENGINE_NAMED(play_mission_accomplished))
        .operation(ENGINE_NAMED(play_generic_mission_fail))
        .operation(ENGINE_NAMED(play_head_shot));
}

engine::Template fake_enemy_template() {
    return {"enemy", [](engine::SceneObject& root) {
                root.set_tag("Flesh");
                root.add<kit::EnemyAI>();
            }};
}

// Sizes 3 and 2 give an empty level at index 0 and a level with two waves at index 1.
std::vector<LEVELS> one_level(std::initializer_list<int> wave_sizes) {
    LEVELS level;
    for (int size : wave_sizes) level.NumOfWaves.push_back({size});
    return {LEVELS{}, level};
}

std::vector<engine::Ref<engine::SceneObject>> points_along_x(engine::Scene& scene,
                                                             std::initializer_list<float> xs) {
    std::vector<engine::Ref<engine::SceneObject>> points;
    for (float x : xs) {
        // The number is the count of points so far, so the names run spawn_0, spawn_1 and on in
        // the order given.
        auto& point = scene.create_object("spawn_" + std::to_string(points.size()));
        point.transform().set_position({x, 0.0f, 0.0f});
        points.push_back(&point);
    }
    return points;
}

// Lines of other levels are passed over even when they contain the text.
bool log_has_error_containing(engine::World& world, const std::string& text) {
    for (const auto& line : world.log().lines()) {
        if (line.level == engine::LogLevel::error && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}
