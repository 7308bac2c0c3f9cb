#pragma once

#include <optional>

#include "app/Fighter.h"
#include "app/HumanAim.h"
#include "app/HumanEyes.h"
#include "app/HumanFeet.h"
#include "app/PilotChores.h"

namespace kit {
class Weapon;
}

namespace app {

// Fights as a person at the screen would. It notices enemies late, turns at a thumb's pace and
// aims with a hand that wanders and settles, firing short bursts when it believes the sights
// are on the body, so some shots miss. With nothing in sight it looks around, towards the
// radar's nearest blip or the shots that hit it; its feet (HumanFeet) walk towards the fight and
// duck behind cover. It fights with the weapon it owns that deals the most damage over a clip
// and its reload.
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
    std::optional<glm::vec3> focus_of_search(const engine::SceneObject& eye) const;
    void pull_trigger(const engine::SceneObject& eye);
    void move(const engine::SceneObject& player);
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
    HumanFeet feet_;
};

}  // namespace app
