#pragma once

#include <string>

#include "engine/core/Reflection.h"

// Turns its object about one of its own axes every frame. "y" turns by `speed` degrees a frame,
// whatever the frame's length and even with the clock stopped; "x", "z", "-z" and "-x" turn by
// `speed` degrees a second of game time. Any other axis turns nothing and says so every frame.
class rotate : public engine::Component {
public:
    ENGINE_DESCRIBED(rotate)

    std::string rotate_along = "y";
    float speed = 10.0f;

    void frame() override;
};

// Spins its object about its own z axis at 1000 degrees a second of game time.
class Rotate : public engine::Component {
public:
    ENGINE_DESCRIBED(Rotate)

    static constexpr float degrees_per_second = 1000.0f;

    void frame() override;
};
