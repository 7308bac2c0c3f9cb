/*
 * Gathers input as it arrives and turns it into a state that is worked out once a frame. Queued
 * pointers, taps, keys, motion and pulses wait for begin_frame(), which applies pointers, then
 * keys, then motion, and last sums everything into action values and presses. Axes and driven
 * values are stored at once and last until changed, but reach the actions only at the next
 * begin_frame(). hold_back() is the exception that alters the current frame's actions directly.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::queue_pointer(PointerEvent event) {
    queued_pointers_.push_back({0, event});
}

void Input::queue_tap(glm::vec2 position, int id) {
    // Taps queued together with the same pointer follow one another rather than overlap, so
    // each of them clicks.
    int down_wait = 0;
    // With nothing queued for this pointer a tap waits 0 frames for its down and 1 for its up; a
    // second tap then finds the longest wait to be 1 and gets 2 and 3.
    for (const QueuedPointer& queued : queued_pointers_) {
        if (queued.event.id == id) down_wait = std::max(down_wait, queued.frames_to_wait + 1);
    }
    queued_pointers_.push_back({down_wait, {id, position, PointerPhase::down}});
    queued_pointers_.push_back({down_wait + 1, {id, position, PointerPhase::up}});
}

void Input::queue_key(std::string key, bool down) {
    queued_keys_.push_back({std::move(key), down});
}

void Input::set_axis(std::string name, float value) {
    // A stick pushed well over is the player taking up the pad; a resting one says nothing.
    if (std::abs(value) > 0.5f) pad_in_use_ = is_pad_source(name);
    // The name is moved from here, so the pad check has to read it first.
    axes_[std::move(name)] = value;
}

void Input::add_motion(const std::string& axis, float amount) {
    queued_motion_[axis] += amount;
}

void Input::drive(Action action, float value) {
    driven_[static_cast<std::size_t>(action)] = value;
}

void Input::pulse(Action action) {
    queued_pulses_[static_cast<std::size_t>(action)] = true;
}

// Silences an action until its source has been let go and the settle time has run out. Calling it
// again restarts the time.
void Input::hold_back(Action action, float settle_seconds) {
    const auto i = static_cast<std::size_t>(action);
    held_back_[i] = settle_seconds;
    // The rest of this frame already sees it let go.
    action_values_[i] = 0.0f;
    pressed_[i] = false;
    held_before_[i] = false;
}

void Input::begin_frame(float unscaled_step) {
    pointer_events_.clear();
    // Cleared before the queue is applied, so only touches that go down in this frame carry the
    // mark.
    for (Touch& touch : touches_) touch.began_this_frame = false;
    std::vector<QueuedPointer> later;
    for (QueuedPointer& queued : queued_pointers_) {
        if (queued.frames_to_wait == 0) {
            apply_pointer(queued.event);
        } else {
            --queued.frames_to_wait;
            later.push_back(queued);
        }
    }
    queued_pointers_ = std::move(later);

    pressed_keys_.clear();
    released_keys_.clear();
    for (const QueuedKey& change : queued_keys_) apply_key(change);
    queued_keys_.clear();

    motion_ = std::move(queued_motion_);
    // A moved-from map has unspecified contents; clearing it keeps old motion out of the next
    // frame.
    queued_motion_.clear();
    update_actions(unscaled_step);
}

float Input::source_value(const std::string& source) const {
    if (!is_key_source(source)) return axis(source);
    return key_held(source) ? 1.0f : 0.0f;
}

// Needs the raw sum in action_values_, before update_actions() zeroes it. The time also runs down
// while the source is held. The frame that ends the hold still answers false: with 0.5 s to
// settle, steps of 0.25 s and the button already up, the third frame is the first to count.
bool Input::counts(std::size_t action, float unscaled_step) {
    std::optional<float>& settle = held_back_[action];
    if (!settle) return true;
    *settle -= unscaled_step;
    if (action_values_[action] < 0.5f && *settle <= 0.0f) settle.reset();
    return false;
}

void Input::update_actions(float unscaled_step) {
    // Starting from the driven values discards last frame's sums and lets bindings add to them.
    action_values_ = driven_;
    std::array<bool, all_actions.size()> key_pressed_now{};
    for (const Binding& binding : bindings_.bindings()) {
        const auto i = static_cast<std::size_t>(binding.action);
        action_values_[i] += source_value(binding.source) * binding.scale;
        // A key tapped within one frame is no longer held here and adds nothing to the value, so
        // its press is noted separately.
        if (is_key_source(binding.source) && key_pressed(binding.source)) {
            key_pressed_now[i] = true;
        }
    }
    for (std::size_t i = 0; i < all_actions.size(); ++i) {
        if (!counts(i, unscaled_step)) {
            action_values_[i] = 0.0f;
            key_pressed_now[i] = false;
            // A pulse during a hold is dropped, not kept for later.
            queued_pulses_[i] = false;
        }
        const bool held = action_values_[i] >= 0.5f;
        pressed_[i] = (held && !held_before_[i]) || key_pressed_now[i] || queued_pulses_[i];
        held_before_[i] = held;
    }
    queued_pulses_ = {};
    taken_ = {};
}

void Input::drop_pointer_events() {
    queued_pointers_.clear();
}

void Input::apply_pointer(const PointerEvent& event) {
    pointer_events_.push_back(event);
    if (event.id == mouse_pointer) mouse_position_ = event.position;
    auto touch = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& t) { return t.id == event.id; });
    switch (event.phase) {
        case PointerPhase::down:
            if (touch == touches_.end()) {
                touches_.push_back({event.id, event.position, true});
            } else {
                *touch = {event.id, event.position, true};
            }
            break;
        case PointerPhase::moved:
            // A mouse moving with no button down is an event but not a touch.
            if (touch != touches_.end()) touch->position = event.position;
            break;
        case PointerPhase::up:
            // A pointer that goes down and up in one frame leaves no touch, only its two events.
            if (touch != touches_.end()) touches_.erase(touch);
            break;
    }
}

void Input::apply_key(const QueuedKey& change) {
    if (change.down) {
        pad_in_use_ = is_pad_source(change.key);
        // Auto-repeat of a held key is not a new press.
        if (held_keys_.insert(change.key).second) pressed_keys_.insert(change.key);
    } else if (held_keys_.erase(change.key) > 0) {
        released_keys_.insert(change.key);
    }
}

bool Input::key_held(std::string_view key) const {
    return held_keys_.contains(key);
}

bool Input::key_pressed(std::string_view key) const {
    return pressed_keys_.contains(key);
}

bool Input::key_released(std::string_view key) const {
    return released_keys_.contains(key);
}

float Input::axis(std::string_view name) const {
    auto found = axes_.find(name);
    auto moved = motion_.find(name);
    return (found == axes_.end() ? 0.0f : found->second) +
           (moved == motion_.end() ? 0.0f : moved->second);
}

float Input::action_value(Action action) const {
    return action_values_[static_cast<std::size_t>(action)];
}

bool Input::action_held(Action action) const {
    return action_value(action) >= 0.5f;
}

// Gives each frame's press to the first caller only; action_pressed() still reports it to
// everyone.
bool Input::take_press(Action action) {
    const auto i = static_cast<std::size_t>(action);
    if (!pressed_[i] || taken_[i]) return false;
    taken_[i] = true;
    return true;
}

bool Input::action_pressed(Action action) const {
    return pressed_[static_cast<std::size_t>(action)];
}

}  // namespace engine
