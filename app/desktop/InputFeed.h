#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/render/GlWindow.h"

namespace desktop {

// Turns the window's events into the engine's input: keys by name, the mouse as the pointer on
// the reference canvas (or, while captured, as look motion and the fire and zoom buttons), and
// gamepads as buttons and axes. In menus a gamepad's left stick moves a pointer that A clicks.
class InputFeed {
public:
    InputFeed(engine::render::GlWindow& window, engine::Input& input)
        : window_(window), input_(input) {}
    ~InputFeed();

    // Reads every waiting event; false once the window was closed.
    bool poll(bool mouse_captured, float step);

    // The last pointer position on the reference canvas, for the hovered widget.
    glm::vec2 pointer() const { return pointer_; }
    bool pad_pointer_shown() const { return pad_pointer_shown_; }
    // Whether the screen was last pointed at with a finger rather than the mouse: the game then
    // shows its touch controls and leaves the mouse free.
    bool touch_seen() const { return touch_seen_; }
    // Where the left button last went down since the last call, on the reference canvas.
    std::optional<glm::vec2> take_click() { return std::exchange(click_, std::nullopt); }
    // Keys that are the window's own, not the game's (full screen, frame counter), pressed since
    // the last call.
    bool take_key(SDL_Keycode key);

private:
    void on_event(const SDL_Event& event, bool mouse_captured);
    void on_mouse_button(const SDL_MouseButtonEvent& event, bool mouse_captured);
    void on_finger(const SDL_TouchFingerEvent& event);
    void on_pad_button(const SDL_ControllerButtonEvent& event, bool mouse_captured);
    void on_pad_axis(const SDL_ControllerAxisEvent& event);
    void move_pad_pointer(float step);
    glm::vec2 to_canvas(int x, int y) const;

    engine::render::GlWindow& window_;
    engine::Input& input_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_Keycode, bool> window_keys_;
    // The engine's pointer number of each finger that is down.
    std::map<SDL_FingerID, int> fingers_;
    glm::vec2 pointer_{640, 360};
    std::optional<glm::vec2> click_;
    glm::vec2 pad_stick_{0.0f};
    bool pad_pointer_shown_ = false;
    bool closed_ = false;
    bool touch_seen_ = false;
};

// "w", "space", "escape", "left shift": the key's name as the binding table spells it.
std::string key_name(SDL_Keycode key);

}  // namespace desktop
