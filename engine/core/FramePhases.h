#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase {
    // A scene whose activation was allowed (or that was asked for at once) replaces the open ones.
    scene_switch,
    input,
    // Pointer and touch events reach the interface's widgets.
    pointer_routing,
    // Presses reach the objects under them whose components answer pointers.
    collider_pointers,
    // started() where due, then frame() of every awake component.
    components,
    // The rigid bodies move under the frame's scaled time.
    physics_step,
    sequences,
    late_frame,
    delayed_calls,
    // Destroyed objects are released.
    clean_up,
};

// What a frame runs, as a list of named steps ordered by phase; within a phase, in the order the
// steps were added. The world adds the steps of its own phases; the parts of the engine that need
// a phase of their own (the interface, the physics) add theirs when they are first used. A step
// added while a frame runs takes part from the next step on: this frame if its phase is still to
// come.
class FramePhases {
public:
    void add(FramePhase phase, std::string name, std::function<void()> step);
    void run() const;
    // The steps' names in the order they run.
    std::vector<std::string> names() const;

private:
    struct Step {
        FramePhase phase;
        std::uint64_t added;
        std::string name;
        std::function<void()> run;
    };
    static bool runs_before(const Step& a, const Step& b);

    // Each step stays where it is in memory while it runs, even if it adds another.
    std::vector<std::unique_ptr<const Step>> steps_;
    std::uint64_t added_ = 0;
};

}  // namespace engine
