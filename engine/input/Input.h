#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Actions.h"

namespace engine {

enum class PointerPhase { down, moved, up };

// A finger or the mouse, on the reference canvas (see engine/ui/RectArea.h): origin at the
// bottom-left, y up.
struct PointerEvent {
    int id = 0;
    glm::vec2 position{0};
    PointerPhase phase = PointerPhase::down;
};

// The mouse wheel's motion axis: notches turned this frame, positive away from the player.
inline constexpr const char* wheel_axis = "mouse_wheel";

struct Touch {
    int id;
    glm::vec2 position;
    bool began_this_frame;
};

// Touches, mouse, keys and axes, gathered from whatever drives the game (a person, the
// console, the autopilot) and applied at the start of each frame, so every component of a frame
// sees the same input. Keys and axes reach the game as actions through the binding table.
class Input {
public:
    Input() : bindings_(BindingTable::defaults()) {}

    // The mouse is pointer 0, as the first finger is on a touch screen.
    static constexpr int mouse_pointer = 0;

    // Applied at the next begin_frame().
    void queue_pointer(PointerEvent event);
    // Down at the next frame, up at the frame after, so a button clicks on the second frame.
    // A tap queued while an earlier one of the same pointer waits goes down after its up.
    void queue_tap(glm::vec2 position, int id = 0);
    // Key names like "w", "space", "escape", "mouse0"; applied at the next begin_frame().
    void queue_key(std::string key, bool down);
    // Held until changed: "horizontal", "vertical", "look_x", "look_y".
    void set_axis(std::string name, float value);
    // Motion that lasts one frame, such as the mouse's: what is added before a frame counts
    // during that frame only.
    void add_motion(const std::string& axis, float amount);

    // Drives an action directly, as the autopilot does: held (or at that axis value) until
    // changed, added to whatever the bound sources give.
    void drive(Action action, float value);
    // Presses a button action for the next frame only.
    void pulse(Action action);

    const BindingTable& bindings() const { return bindings_; }
    void set_bindings(BindingTable bindings) { bindings_ = std::move(bindings); }

    void begin_frame();
    // Touches queued while something else had the screen never reach the game.
    void drop_pointer_events();

    // This frame's events, in the order they were queued.
    const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }
    // Pointers currently down, in the order they went down.
    std::vector<Touch> touches() const { return touches_; }
    // Where the mouse was at its last event, pressed or not; none before its first.
    std::optional<glm::vec2> mouse_position() const { return mouse_position_; }

    bool key_held(std::string_view key) const;
    // The keys that went down this frame, by name.
    const std::set<std::string, std::less<>>& keys_pressed() const { return pressed_keys_; }
    // Went down this frame.
    bool key_pressed(std::string_view key) const;
    // Went up this frame.
    bool key_released(std::string_view key) const;
    // 0 when never set.
    float axis(std::string_view name) const;

    // The action's value this frame: the sum of its sources times their scales, plus what drives
    // it directly. A button action is held from half way.
    float action_value(Action action) const;
    bool action_held(Action action) const;
    // Held this frame and not the one before, or pressed and let go within the frame.
    bool action_pressed(Action action) const;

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
    void update_actions();
    float source_value(const std::string& source) const;

    std::vector<QueuedPointer> queued_pointers_;
    std::vector<QueuedKey> queued_keys_;

    std::vector<PointerEvent> pointer_events_;
    std::vector<Touch> touches_;
    std::optional<glm::vec2> mouse_position_;
    std::set<std::string, std::less<>> held_keys_;
    std::set<std::string, std::less<>> pressed_keys_;
    std::set<std::string, std::less<>> released_keys_;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, float, std::less<>> queued_motion_;
    std::map<std::string, float, std::less<>> motion_;

    BindingTable bindings_;
    std::array<float, all_actions.size()> driven_{};
    std::array<bool, all_actions.size()> queued_pulses_{};
    std::array<float, all_actions.size()> action_values_{};
    std::array<bool, all_actions.size()> held_before_{};
    std::array<bool, all_actions.size()> pressed_{};
};

}  // namespace engine
