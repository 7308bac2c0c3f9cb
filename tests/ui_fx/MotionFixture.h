#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/scenes/Template.h"

namespace ui_fx_test {

// Counts the times its object is shown.
class ShowCounter : public engine::Component {
public:
    int shown = 0;
    void activated() override { ++shown; }
};

// A world with one scene for the motion components; the run-wide flags they read start cleared.
class MotionFixture : public ::testing::Test {
protected:
    MotionFixture();
    ~MotionFixture() override;

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }
    // Frames run until the condition holds, at most `limit`; limit + 1 when it never did.
    template <class Condition>
    int frames_until(const Condition& condition, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.run_frame();
            if (condition()) return frame;
        }
        return limit + 1;
    }
    // A shown object that counts its showings, this first one included.
    ShowCounter& counted(const std::string& name);

    engine::World world;
    engine::Scene& scene = world.create_scene("menu");
};

// The angle in degrees between two turns.
float degrees_between(const glm::quat& a, const glm::quat& b);

}  // namespace ui_fx_test
