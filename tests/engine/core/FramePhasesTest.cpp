/*
 * Checks the order in which a frame runs its steps: by phase first, then by order of adding, also
 * when a running step adds more. Steps append their names to a local list, which is compared with
 * the expected order; the World test reads the names without running a frame.
 */
#include "engine/core/FramePhases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

using Names = std::vector<std::string>;

TEST(FramePhasesTest, StepsRunByPhaseThenInTheOrderTheyWereAdded) {
    FramePhases phases;
    Names ran;
    // The name is captured by value because the parameter is gone once step() returns, long before
    // the frame runs.
    const auto step = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    phases.add(FramePhase::late_frame, "late", step("late"));
    phases.add(FramePhase::input, "input", step("input"));
    phases.add(FramePhase::late_frame, "later", step("later"));
    phases.add(FramePhase::components, "components", step("components"));

    phases.run();
    EXPECT_EQ(ran, (Names{"input", "components", "late", "later"}));
    EXPECT_EQ(phases.names(), ran);
}

// A step may bring in a part of the engine that adds a phase of its own, as a component's
// frame() does when it first asks for the physics.
TEST(FramePhasesTest, StepAddedDuringAFrameRunsFromItsPhaseOn) {
    FramePhases phases;
    Names ran;
    phases.add(FramePhase::components, "components", [&] {
        ran.push_back("components");
        if (ran.size() > 1) return;
        // The input phase has already passed, so this step first runs in the second frame, while
        // physics_step still lies ahead and runs in this one.
        phases.add(FramePhase::input, "too early", [&] { ran.push_back("too early"); });
        phases.add(FramePhase::physics_step, "physics", [&] { ran.push_back("physics"); });
    });

    phases.run();
    EXPECT_EQ(ran, (Names{"components", "physics"}));
    phases.run();
    EXPECT_EQ(ran, (Names{"components", "physics", "too early", "components", "physics"}));
}

TEST(WorldFramePhasesTest, WorldRunsItsOwnPhasesInTheFrameOrder) {
    World world;
    EXPECT_EQ(world.frame_phases().names(),
              (Names{"scene switch", "input", "components", "sequences", "late frame",
                     "delayed calls", "address opener", "clean-up"}));
}

}  // namespace
}  // namespace engine::core_test
