#pragma once

#include "engine/core/Reflection.h"

// Turns its object a tenth of the way towards facing the player every frame (a fixed share of a
// frame, whatever its length), so it follows the player with a slight lag. It faces along its
// own -Z, as cameras do. Without an object tagged "Player" when the scene starts, it stays.
class look_at_player : public engine::Component {
public:
    ENGINE_DESCRIBED(look_at_player)

    static constexpr float blend_per_frame = 0.1f;

    // The player's transform, as its object.
    engine::Ref<engine::SceneObject> player;

    void started() override;
    void frame() override;
};
