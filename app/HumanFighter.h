#pragma once

#include <optional>

#include "app/Fighter.h"
#include "app/HumanAim.h"
#include "app/HumanEyes.h"
#include "app/PilotChores.h"

namespace kit {
class Weapon;
}

namespace app {

// Fights as a person at the screen would. It notices enemies late, turns at a thumb's pace and
// aims with a hand that wanders and settles, firing short bursts when it believes the sights
// are on the body, so some shots miss. With nothing in sight it looks around, towards the
// radar's nearest blip or the shots that hit it, and walks from spot to spot towards the
// fight; hurt or reloading under fire, it ducks behind cover for a moment. It fights with the
// weapon it owns that deals the most damage over a clip and its reload.
class HumanFighter : public Fighter {
public:
    HumanFighter(engine::World& world, ScreenHands& hands);

    void mission_started() override;
    void fight() override;

private:
    void pick_best_weapon(const engine::SceneObject& player);
    void aim(const engine::SceneObject& eye);
    glm::vec2 off_target(const engine::SceneObject& eye, const glm::vec3& spot) const;
    glm::vec2 search_turn(const engine::SceneObject& eye);
    std::optional<glm::vec3> focus_of_search(const engine::SceneObject& eye);
    void pull_trigger(const engine::SceneObject& eye);
    void move(const engine::SceneObject& player);
    bool wants_cover(const engine::SceneObject& player) const;
    void take_cover(const engine::SceneObject& player);
    void stay_in_cover(const engine::SceneObject& player);
    void close_in(const engine::SceneObject& player);
    void sidestep_now_and_then(const engine::SceneObject& player);
    void walk_between_spots(const engine::SceneObject& player);
    void choose_next_spot(const engine::SceneObject& player, std::optional<glm::vec3> not_towards);
    bool walk_to(const engine::SceneObject& player, const glm::vec3& spot, float share);
    kit::Weapon* weapon() const;
    double now() const;

    engine::World& world_;
    PilotChores chores_;
    HumanEyes eyes_;
    HumanAim aim_;
    engine::Ref<engine::SceneObject> player_;
    engine::Ref<engine::SceneObject> eye_;
    engine::Ref<engine::SceneObject> aimed_at_;
    double fire_until_ = 0;
    double next_switch_at_ = 0;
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
