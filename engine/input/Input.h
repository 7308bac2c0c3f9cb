#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { down, moved, up };

// A finger or the mouse, on the reference canvas (see engine/ui/RectArea.h): origin at the
// bottom-left, y up.
struct PointerEvent {
    int id = 0;
    glm::vec2 position{0};
    PointerPhase phase = PointerPhase::down;
};

struct Touch {
    int id;
    glm::vec2 position;
    bool began_this_frame;
};

// Touches, mouse, keys and axes, gathered from whatever drives the game (a person, the
// console, the autopilot) and applied at the start of each frame, so every component of a frame
// sees the same input.
class Input {
public:
    // Applied at the next begin_frame().
    void queue_pointer(PointerEvent event);
    // Down at the next frame, up at the frame after, so a button clicks on the second frame.
    // A tap queued while an earlier one of the same pointer waits goes down after its up.
    void queue_tap(glm::vec2 position, int id = 0);
    // Key names like "w", "space", "escape", "mouse0"; applied at the next begin_frame().
    void queue_key(std::string key, bool down);
    // Held until changed: "horizontal", "vertical", "look_x", "look_y".
    void set_axis(std::string name, float value);

    void begin_frame();
    // Touches queued while something else had the screen never reach the game.
    void drop_pointer_events();

    // This frame's events, in the order they were queued.
    const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }
    // Pointers currently down, in the order they went down.
    std::vector<Touch> touches() const { return touches_; }

    bool key_held(std::string_view key) const;
    // Went down this frame.
    bool key_pressed(std::string_view key) const;
    // Went up this frame.
    bool key_released(std::string_view key) const;
    // 0 when never set.
    float axis(std::string_view name) const;

private:
    struct QueuedPointer {
        // How many begin_frame() calls pass before the event applies.
        int frames_to_wait;
        PointerEvent event;
    };
    struct QueuedKey {
        std::string key;
        bool down;
    };

    void apply_pointer(const PointerEvent& event);
    void apply_key(const QueuedKey& change);

    std::vector<QueuedPointer> queued_pointers_;
    std::vector<QueuedKey> queued_keys_;

    std::vector<PointerEvent> pointer_events_;
    std::vector<Touch> touches_;
    std::set<std::string, std::less<>> held_keys_;
    std::set<std::string, std::less<>> pressed_keys_;
    std::set<std::string, std::less<>> released_keys_;
    std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
