/*
 * Drains SDL's event queue on each poll and passes what it finds to engine::Input as keys, axes,
 * motion and pointer events. Whether the mouse is captured decides the route: captured, it gives
 * look motion and a trigger; free, it moves a pointer on the reference canvas. Mouse and pad share
 * that one pointer, and the last to move it decides whether the pad's pointer is shown. Window key
 * presses and clicks are kept until the owner takes them.
 */
#include "app/desktop/InputFeed.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/ui/RectArea.h"

namespace desktop {

namespace {

// Mouse and pad send the same number, so the engine sees one pointer whichever device moves it.
constexpr int pointer_id = 0;
constexpr float stick_dead_zone = 0.2f;
// Reference-canvas units a second the pad pointer crosses with the stick held right over.
constexpr float pad_pointer_speed = 900.0f;

// Scales a raw reading to -1..1 with the dead zone cut out. A raw 16384 is about 0.5 and comes out
// as (0.5 - 0.2) / 0.8 = 0.375, while full deflection still gives 1. The clamp is for -32768,
// which would otherwise fall just below -1.
float stick_value(Sint16 raw) {
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(value) < stick_dead_zone) return 0.0f;
    // Past the dead zone the stick starts from nothing, so small pushes stay small.
    return (value - std::copysign(stick_dead_zone, value)) / (1.0f - stick_dead_zone);
}

const char* pad_button_name(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "pad_a";
        case SDL_CONTROLLER_BUTTON_B:
            return "pad_b";
        case SDL_CONTROLLER_BUTTON_X:
            return "pad_x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "pad_y";
        case SDL_CONTROLLER_BUTTON_START:
            return "pad_start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "pad_back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "pad_left_shoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "pad_right_shoulder";
        default:
            // Buttons without a name here, such as the directional pad, give null, and
            // on_pad_button then queues nothing.
            return nullptr;
    }
}

}  // namespace

std::string key_name(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The unsigned char matters: SDL's key names are UTF-8, and std::tolower is undefined for the
    // negative values a plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Closes the pads still plugged in. Those removed earlier were closed and erased by on_event, so
// no pad is closed twice.
InputFeed::~InputFeed() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool InputFeed::poll(bool mouse_captured, float step) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) on_event(event, mouse_captured);
    // Runs after the queue is empty, so the pointer moves by the newest stick position. It moves
    // once per poll, not once per event, because a stick held still sends no events.
    if (!mouse_captured) move_pad_pointer(step);
    return !closed_;
}

// Reports a press once and clears it. Releasing the key does not clear the flag, so a quick tap
// between two calls is still seen, and several taps between calls count as one.
bool InputFeed::take_key(SDL_Keycode key) {
    auto found = window_keys_.find(key);
    if (found == window_keys_.end() || !found->second) return false;
    found->second = false;
    return true;
}

glm::vec2 InputFeed::to_canvas(int x, int y) const {
    // SDL gives mouse positions in window units, which differ from drawable pixels on high-density
    // displays, so the letterbox needs both sizes.
    return window_.letterbox().to_canvas(glm::vec2(x, y), glm::vec2(window_.window_size()),
                                         window_.drawable_size());
}

void InputFeed::on_event(const SDL_Event& event, bool mouse_captured) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            // Repeats are left out so that holding a window key acts as one press. The game's
            // queue below still receives them.
            if (down && !event.key.repeat) window_keys_[event.key.keysym.sym] = true;
            input_.queue_key(key_name(event.key.keysym.sym), down);
            break;
        }
        case SDL_MOUSEMOTION:
            if (mouse_captured) {
                input_.add_motion("mouse_x", static_cast<float>(event.motion.xrel));
                // SDL counts y downwards, so the sign is turned to make pushing the mouse away
                // positive.
                input_.add_motion("mouse_y", static_cast<float>(-event.motion.yrel));
            } else {
                pointer_ = to_canvas(event.motion.x, event.motion.y);
                pad_pointer_shown_ = false;
                input_.queue_pointer({pointer_id, pointer_, engine::PointerPhase::moved});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            on_mouse_button(event.button, mouse_captured);
            break;
        case SDL_MOUSEWHEEL:
            // Notches away from the player are positive, whichever way the system scrolls.
            input_.add_motion(engine::wheel_axis,
                              static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                     ? -event.wheel.y
                                                     : event.wheel.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                // On arrival SDL gives a device index, but later events name the pad by its
                // instance id. Keying the map by instance id lets the removal event find the right
                // pad.
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
                SDL_GameControllerClose(found->second);
                pads_.erase(found);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            on_pad_button(event.cbutton, mouse_captured);
            break;
        case SDL_CONTROLLERAXISMOTION:
            on_pad_axis(event.caxis);
            break;
        default:
            break;
    }
}

// While captured the buttons are the trigger and the sights. Otherwise the left button is a
// finger (and no trigger, so the click that resumes a mission fires no shot), and the others
// are keys still ("mouse1" with Alt takes hold of an object to drag it about).
void InputFeed::on_mouse_button(const SDL_MouseButtonEvent& event, bool mouse_captured) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The names differ from SDL's numbering: the right button is mouse1 here and the middle one
    // mouse2.
    if (event.button == SDL_BUTTON_RIGHT) input_.queue_key("mouse1", down);
    if (event.button == SDL_BUTTON_MIDDLE) input_.queue_key("mouse2", down);
    if (event.button != SDL_BUTTON_LEFT) return;
    // A trigger pulled in play is let go wherever the button comes up.
    if (mouse_captured || !down) input_.queue_key("mouse0", down);
    if (mouse_captured) return;
    pointer_ = to_canvas(event.x, event.y);
    pad_pointer_shown_ = false;
    // Only a press is remembered, and a later press replaces one not yet taken by take_click.
    if (down) click_ = pointer_;
    input_.queue_pointer(
        {pointer_id, pointer_, down ? engine::PointerPhase::down : engine::PointerPhase::up});
}

void InputFeed::on_pad_button(const SDL_ControllerButtonEvent& event, bool mouse_captured) {
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    // In the menus A clicks where the pad's pointer is.
    if (!mouse_captured && event.button == SDL_CONTROLLER_BUTTON_A) {
        // The click lands at the shared pointer_, even if the mouse was the last to move it. It
        // does not set click_, so take_click tells of mouse presses only.
        input_.queue_pointer(
            {pointer_id, pointer_, down ? engine::PointerPhase::down : engine::PointerPhase::up});
        return;
    }
    if (const char* name = pad_button_name(event.button)) input_.queue_key(name, down);
}

void InputFeed::on_pad_axis(const SDL_ControllerAxisEvent& event) {
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // Kept as well as sent, because SDL reports an axis only when it changes and
            // move_pad_pointer needs the held position at each step.
            pad_stick_.x = stick_value(event.value);
            input_.set_axis("pad_left_x", pad_stick_.x);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // Sticks report down as positive; the game counts forward and up as positive.
            pad_stick_.y = -stick_value(event.value);
            input_.set_axis("pad_left_y", pad_stick_.y);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            input_.set_axis("pad_right_x", stick_value(event.value));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            input_.set_axis("pad_right_y", -stick_value(event.value));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers rest at 0 and reach 32767, so they map to 0..1 and, unlike the sticks, have
            // no dead zone.
            input_.set_axis("pad_left_trigger",
                            std::max(0.0f, static_cast<float>(event.value) / 32767.0f));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            input_.set_axis("pad_right_trigger",
                            std::max(0.0f, static_cast<float>(event.value) / 32767.0f));
            break;
        default:
            break;
    }
}

void InputFeed::move_pad_pointer(float step) {
    // A centred stick must leave the pointer alone, or it would bring back the pad's pointer while
    // the mouse is in use.
    if (pad_stick_ == glm::vec2(0.0f)) return;
    // Speed follows the deflection: a value of 0.5 held for a step of 0.02 seconds moves the
    // pointer 9 units. The clamp keeps it on the canvas.
    pointer_ = glm::clamp(pointer_ + pad_stick_ * pad_pointer_speed * step, glm::vec2(0.0f),
                          glm::vec2(engine::reference_width, engine::reference_height));
    pad_pointer_shown_ = true;
    input_.queue_pointer({pointer_id, pointer_, engine::PointerPhase::moved});
}

}  // namespace desktop
