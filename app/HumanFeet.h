#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "app/HumanEyes.h"
#include "engine/core/World.h"

namespace app {

// Where a person at the screen takes the player. In a fight they mostly stand and shoot,
// stepping aside now and then and backing off from an enemy who comes too close; hurt or
// reloading under fire, they duck behind cover for a moment; with nothing in sight they walk from
// spot to spot towards the fight, pausing at each.
class HumanFeet {
public:
    HumanFeet(engine::World& world, const HumanEyes& eyes) : world_(world), eyes_(eyes) {}

    void mission_started();
    // Sets this frame's move actions. The focus is where the fight should be.
    void move(const engine::SceneObject& player, std::optional<glm::vec3> focus, bool reloading);

private:
    bool wants_cover(const engine::SceneObject& player, bool reloading) const;
    void take_cover(const engine::SceneObject& player);
    void stay_in_cover(const engine::SceneObject& player, bool reloading);
    void sidestep_now_and_then(const engine::SceneObject& player);
    void walk_between_spots(const engine::SceneObject& player, std::optional<glm::vec3> focus);
    void choose_next_spot(const engine::SceneObject& player, std::optional<glm::vec3> focus,
                          std::optional<glm::vec3> not_towards);
    bool walk_to(const engine::SceneObject& player, const glm::vec3& spot, float share);
    double now() const;

    engine::World& world_;
    const HumanEyes& eyes_;
    std::optional<glm::vec3> cover_;
    double leave_cover_at_ = 0;
    double next_cover_at_ = 0;
    std::optional<glm::vec3> spot_;
    double spot_chosen_at_ = 0;
    double wait_until_ = 0;
    glm::vec3 walked_from_{0.0f};
    double sidestep_until_ = 0;
    double next_sidestep_at_ = 0;
    float sidestep_way_ = 1.0f;
};

}  // namespace app
