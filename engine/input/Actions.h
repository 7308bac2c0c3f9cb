#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the player means to do, whatever drives it: the keyboard and mouse, a gamepad, the
// console or the autopilot. The kit reads actions, never keys, so every driver plays the same
// game. Buttons read 0 or 1; the move and look axes read how far, with right, forward and up
// positive.
enum class Action {
    fire,
    zoom,
    reload,
    jump,
    crouch,
    switch_weapon,
    back,
    // The HUD's own buttons: each presses its button as a tap does.
    med_kit,
    air_strike,
    auto_fire,
    take_offer,
    decline_offer,
    move_right,
    move_forward,
    look_right,
    look_up,
};

inline constexpr std::array all_actions{
    Action::fire,       Action::zoom,          Action::reload,     Action::jump,
    Action::crouch,     Action::switch_weapon, Action::back,       Action::med_kit,
    Action::air_strike, Action::auto_fire,     Action::take_offer, Action::decline_offer,
    Action::move_right, Action::move_forward,  Action::look_right, Action::look_up,
};

// "fire", "switch_weapon", "move_right"...
std::string_view action_name(Action action);
std::optional<Action> action_from_name(std::string_view name);
// The move and look axes; every other action is a button.
bool is_axis(Action action);

// One source that drives an action: a key or button name ("w", "mouse0", "pad_a"), which counts
// 1 while held, or an axis name ("look_x", "mouse_x", "pad_left_x"), which counts its value. The
// scale turns the source's units into the action's (a key for "left" drives move_right by -1).
struct Binding {
    Action action;
    std::string source;
    float scale = 1.0f;
    friend bool operator==(const Binding&, const Binding&) = default;
};

// The one table from sources to actions.
class BindingTable {
public:
    // The keyboard, mouse and gamepad as a PC player expects them, and the axes the console and
    // touch controls set.
    static BindingTable defaults();

    void bind(Action action, std::string source, float scale = 1.0f);
    // Puts a keyboard or mouse key on a slot: the action's first such key bound with a positive
    // scale (or, when `negative`, a negative one) becomes `key`. A slot that held `key` before
    // takes this slot's old key in exchange, so one key never drives two actions and no slot is
    // left without a key. The gamepad's buttons keep their bindings. False for a slot the table
    // does not have, or for a key that is an axis or a gamepad button.
    bool rebind_key(Action action, std::string key, bool negative = false);

    const std::vector<Binding>& bindings() const { return bindings_; }
    // The keyboard or mouse key of a slot, as the settings show it, or "" for no such slot.
    std::string key_for(Action action, bool negative = false) const;
    // The first gamepad button or stick bound to an action, or "" for none.
    std::string pad_source_for(Action action) const;

    // Every slot's keyboard or mouse key, a line each ("jump=space", "move_right-=a" for the
    // negative slot), in the table's order: what the save keeps of the player's choices.
    std::string saved_keys() const;
    // Puts saved keys back on their slots, line by line as rebind_key does. A line that names no
    // slot of this table or no key is passed over; what was wrong with each such line is
    // returned.
    std::vector<std::string> restore_keys(std::string_view saved);

private:
    std::vector<Binding> bindings_;
};

// Key sources are the names the keyboard, mouse buttons and gamepad buttons report; everything
// else in a table is an axis.
bool is_key_source(std::string_view source);
// The gamepad's buttons and axes are named "pad_...".
bool is_pad_source(std::string_view source);

// A key as a player reads it: "MOUSE 1" for the left button, "LEFT SHIFT" for a key, "A" or
// "LB" for a gamepad's button, "-" for none.
std::string shown_key(std::string_view key);

}  // namespace engine
