#pragma once

#include <limits>
#include <vector>

#include "app/ScreenHands.h"
#include "engine/core/World.h"

namespace app {

// What a player does besides aiming and walking: tops the clip up between fights, takes a med
// kit when badly hurt and calls an air strike on a crowd.
class PilotChores {
public:
    // An air strike is called on a crowd of enemies within `crowd_radius` of the player.
    PilotChores(engine::World& world, ScreenHands& hands,
                float crowd_radius = std::numeric_limits<float>::infinity())
        : world_(world), hands_(hands), crowd_radius_(crowd_radius) {}

    void reload_when_low(const engine::SceneObject& player);
    // The enemies are those still alive, as the radar shows them.
    void use_items(const engine::SceneObject& player,
                   const std::vector<engine::SceneObject*>& enemies);

private:
    bool crowd_near(const engine::SceneObject& player,
                    const std::vector<engine::SceneObject*>& enemies) const;

    engine::World& world_;
    ScreenHands& hands_;
    float crowd_radius_;
    double next_strike_at_ = 0;
};

}  // namespace app
