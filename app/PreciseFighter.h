#pragma once

#include <optional>

#include "app/Battlefield.h"
#include "app/Fighter.h"
#include "app/PilotChores.h"

namespace app {

// Fights with a machine's sureness: turns straight to the nearest enemy it can see, fires the
// moment the sights are on it, walks towards the nearest enemy when none is in sight and backs
// off when one comes close. For the checks that need a mission won.
class PreciseFighter : public Fighter {
public:
    PreciseFighter(engine::World& world, ScreenHands& hands)
        : world_(world), chores_(world, hands) {}

    void fight() override;

private:
    std::optional<Sighting> nearest_enemy(const glm::vec3& eye,
                                          const std::vector<engine::SceneObject*>& enemies) const;
    void aim_and_fire(const engine::SceneObject& eye, const Sighting& target);
    void move(const engine::SceneObject& player, const Sighting& target);
    void notice_when_stuck(const glm::vec3& position, bool walking);
    double now() const;

    engine::World& world_;
    PilotChores chores_;
    glm::vec3 last_position_{0.0f};
    double last_check_at_ = 0;
    double side_step_until_ = 0;
    bool step_left_ = false;
};

}  // namespace app
