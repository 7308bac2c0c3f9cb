/*
 * Keeps the table that says which key, button or axis drives which action, and turns the player's
 * own keys into text and back. A keyboard slot is an action together with the sign of its scale,
 * and the first matching binding in table order stands for it. Changing, showing and saving keys
 * all find slots by that same rule, and restore_keys goes through rebind_key, so saved keys obey
 * the same checks and exchanges as a fresh choice. Names for actions and for display come from
 * fixed tables.
 */
#include "engine/input/Actions.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// One row of the table that gives an action its name and says whether it is an axis.
struct ActionEntry {
    Action action;
    std::string_view name;
    bool axis;
};

// Every action needs a row, since entry() uses what it finds without a check. The names also
// appear in saved keys, so renaming one makes restore_keys report the old lines as faults.
constexpr std::array<ActionEntry, all_actions.size()> action_table{{
    {Action::fire, "fire", false},
    {Action::zoom, "zoom", false},
    {Action::reload, "reload", false},
    {Action::jump, "jump", false},
    {Action::crouch, "crouch", false},
    {Action::switch_weapon, "switch_weapon", false},
    {Action::back, "back", false},
    {Action::med_kit, "med_kit", false},
    {Action::air_strike, "air_strike", false},
    {Action::auto_fire, "auto_fire", false},
    {Action::take_offer, "take_offer", false},
    {Action::decline_offer, "decline_offer", false},
    {Action::move_right, "move_right", true},
    {Action::move_forward, "move_forward", true},
    {Action::look_right, "look_right", true},
    {Action::look_up, "look_up", true},
}};

// The axes the console, the touch controls, the mouse and the gamepad set.
constexpr std::array<std::string_view, 12> axis_sources{
    "horizontal",  "vertical",    "look_x",           "look_y",
    "mouse_x",     "mouse_y",     "pad_left_x",       "pad_left_y",
    "pad_right_x", "pad_right_y", "pad_left_trigger", "pad_right_trigger",
};

// The mouse's buttons as PC games count them, and the gamepad's as its face shows them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> shown_names{{
    {"escape", "ESC"},
    {"mouse0", "MOUSE 1"},
    {"mouse1", "MOUSE 2"},
    {"mouse2", "MOUSE 3"},
    {"pad_a", "A"},
    {"pad_b", "B"},
    {"pad_x", "X"},
    {"pad_y", "Y"},
    {"pad_start", "START"},
    {"pad_back", "BACK"},
    {"pad_left_shoulder", "LB"},
    {"pad_right_shoulder", "RB"},
    {"pad_dpad_up", "D-PAD UP"},
    {"pad_dpad_down", "D-PAD DOWN"},
    {"pad_dpad_left", "D-PAD LEFT"},
    {"pad_dpad_right", "D-PAD RIGHT"},
    {"pad_left_trigger", "LT"},
    {"pad_right_trigger", "RT"},
    {"pad_left_x", "LEFT STICK"},
    {"pad_left_y", "LEFT STICK"},
    {"pad_right_x", "RIGHT STICK"},
    {"pad_right_y", "RIGHT STICK"},
}};

// Reference-canvas pixels the mouse moves per look-axis unit: with the walker's look speed a
// pixel turns the view a tenth of a degree at the settings' middle sensitivity.
constexpr float mouse_look_scale = 0.05f;
// A stick held right over is a look axis of this much.
constexpr float stick_look_scale = 1.5f;

const ActionEntry& entry(Action action) {
    return *std::find_if(action_table.begin(), action_table.end(),
                         [&](const ActionEntry& e) { return e.action == action; });
}

// A scale of zero has neither sign, so such a binding belongs to no slot.
bool has_sign(const Binding& binding, bool negative) {
    return negative ? binding.scale < 0.0f : binding.scale > 0.0f;
}

// A binding of a keyboard key or a mouse button, which the player may move to another key.
bool is_keyboard_slot(const Binding& binding) {
    // Both tests are needed: "pad_a" counts as a key source but is the gamepad's, and "mouse_x" is
    // an axis, while "mouse0" passes.
    return is_key_source(binding.source) && !is_pad_source(binding.source) && binding.scale != 0.0f;
}

// The slot's binding in the table, or nullptr.
template <class Bindings>
auto* keyboard_slot(Bindings& bindings, Action action, bool negative) {
    // The first match wins, so a second key bound to the same action and sign works as a binding
    // but is not reached from here.
    auto found = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& binding) {
        return binding.action == action && is_keyboard_slot(binding) && has_sign(binding, negative);
    });
    // Points into the table's vector, so it must not be kept across a bind().
    return found == bindings.end() ? nullptr : &*found;
}

}  // namespace

std::string_view action_name(Action action) {
    return entry(action).name;
}

// The match is exact and minds case: "jump" is found, "Jump" is not.
std::optional<Action> action_from_name(std::string_view name) {
    for (const ActionEntry& e : action_table) {
        if (e.name == name) return e.action;
    }
    return std::nullopt;
}

bool is_axis(Action action) {
    return entry(action).axis;
}

// Whatever is not listed as an axis counts as a key, even an unknown or empty name. A new axis
// must therefore join axis_sources, or the player could put it on a slot.
bool is_key_source(std::string_view source) {
    return std::find(axis_sources.begin(), axis_sources.end(), source) == axis_sources.end();
}

bool is_pad_source(std::string_view source) {
    return source.starts_with("pad_");
}

// Order matters here: key_for and pad_source_for report the first fitting binding, and saved_keys
// writes its lines in this order.
BindingTable BindingTable::defaults() {
    BindingTable table;
    table.bind(Action::fire, "mouse0");
    table.bind(Action::fire, "pad_right_trigger");
    table.bind(Action::zoom, "mouse1");
    table.bind(Action::zoom, "pad_left_trigger");
    table.bind(Action::reload, "r");
    table.bind(Action::reload, "pad_x");
    table.bind(Action::jump, "space");
    table.bind(Action::jump, "pad_a");
    table.bind(Action::crouch, "c");
    table.bind(Action::crouch, "pad_b");
    table.bind(Action::switch_weapon, "q");
    table.bind(Action::switch_weapon, "pad_y");
    table.bind(Action::back, "escape");
    table.bind(Action::back, "pad_start");
    table.bind(Action::med_kit, "h");
    table.bind(Action::med_kit, "pad_left_shoulder");
    table.bind(Action::air_strike, "g");
    table.bind(Action::air_strike, "pad_right_shoulder");
    table.bind(Action::auto_fire, "f");
    table.bind(Action::auto_fire, "pad_back");
    table.bind(Action::take_offer, "v");
    table.bind(Action::take_offer, "pad_dpad_up");
    table.bind(Action::decline_offer, "n");
    table.bind(Action::decline_offer, "pad_dpad_down");
    table.bind(Action::move_right, "d");
    // The negative scale makes this a slot of its own: rebinding move_right with negative set
    // changes "a" and leaves "d" alone.
    table.bind(Action::move_right, "a", -1.0f);
    table.bind(Action::move_right, "horizontal");
    table.bind(Action::move_right, "pad_left_x");
    table.bind(Action::move_forward, "w");
    table.bind(Action::move_forward, "s", -1.0f);
    table.bind(Action::move_forward, "vertical");
    table.bind(Action::move_forward, "pad_left_y");
    // The look axes have no keyboard slot here, so key_for gives "" for them and rebind_key
    // refuses.
    table.bind(Action::look_right, "look_x");
    // At 0.05 a unit, a move of 20 pixels counts 1.
    table.bind(Action::look_right, "mouse_x", mouse_look_scale);
    table.bind(Action::look_right, "pad_right_x", stick_look_scale);
    table.bind(Action::look_up, "look_y");
    table.bind(Action::look_up, "mouse_y", mouse_look_scale);
    table.bind(Action::look_up, "pad_right_y", stick_look_scale);
    return table;
}

// Appends without looking for duplicates: an action may have several sources, and a source several
// actions. Only rebind_key exchanges keys.
void BindingTable::bind(Action action, std::string source, float scale) {
    bindings_.push_back({action, std::move(source), scale});
}

// With the defaults, putting "r" on jump hands "space" to reload. The name is not checked against
// real keys, only for being non-empty, no axis and no gamepad source. A refusal leaves the table
// as it was.
bool BindingTable::rebind_key(Action action, std::string key, bool negative) {
    if (key.empty() || !is_key_source(key) || is_pad_source(key)) return false;
    Binding* slot = keyboard_slot(bindings_, action, negative);
    if (!slot) return false;
    for (Binding& other : bindings_) {
        if (&other != slot && other.source == key && is_keyboard_slot(other)) {
            other.source = slot->source;
        }
    }
    // Last, because the loop above still needs both the new key to compare with and the slot's old
    // one to hand out.
    slot->source = std::move(key);
    return true;
}

std::string BindingTable::key_for(Action action, bool negative) const {
    const Binding* slot = keyboard_slot(bindings_, action, negative);
    return slot ? slot->source : std::string();
}

// The sign of the scale plays no part, so move_right gives "pad_left_x" for both directions.
std::string BindingTable::pad_source_for(Action action) const {
    const auto found = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        return b.action == action && is_pad_source(b.source);
    });
    return found == bindings_.end() ? std::string() : found->source;
}

// Names outside the table are put in capitals, so "space" is shown as "SPACE".
std::string shown_key(std::string_view key) {
    if (key.empty()) return "-";
    for (const auto& [name, shown] : shown_names) {
        if (key == name) return std::string(shown);
    }
    std::string shown(key);
    // Only ASCII letters change; bytes from 0x80 up pass untouched, which keeps UTF-8 characters
    // whole. The unsigned parameter matters because toupper must not be given a negative value.
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return shown;
}

std::string BindingTable::saved_keys() const {
    std::string saved;
    for (const Binding& binding : bindings_) {
        if (!is_keyboard_slot(binding)) continue;
        const bool negative = binding.scale < 0.0f;
        // Skips a further key of the same action and sign, because restoring could only ever reach
        // the slot's first binding.
        if (key_for(binding.action, negative) != binding.source) continue;
        saved += std::string(action_name(binding.action)) + (negative ? "-" : "") + "=" +
                 binding.source + "\n";
    }
    return saved;
}

// A faulty line does not stop the rest. Where two lines name the same key, the later one gets it
// and the earlier slot takes the other's old key. Slots without a line keep what they have unless
// an exchange moves it.
std::vector<std::string> BindingTable::restore_keys(std::string_view saved) {
    std::vector<std::string> faults;
    while (!saved.empty()) {
        // Without a line break the rest of the text is the line. For "jump=space" alone, end is
        // 10, and the smaller of 11 and 10 is removed, so the last line never cuts past the end.
        const std::size_t end = std::min(saved.find('\n'), saved.size());
        const std::string_view line = saved.substr(0, end);
        saved.remove_prefix(std::min(end + 1, saved.size()));
        if (line.empty()) continue;
        // The first "=" splits the line, so "jump==" puts the key "=" on jump. With none, the
        // whole line is taken as the slot and the empty key makes it a fault.
        const std::size_t equals = line.find('=');
        std::string_view slot = line.substr(0, std::min(equals, line.size()));
        // The closing minus picks the negative slot: "move_right-=a" becomes move_right with
        // negative set. It is cut off before the name is looked up.
        const bool negative = !slot.empty() && slot.back() == '-';
        if (negative) slot.remove_suffix(1);
        const auto action = action_from_name(slot);
        const std::string key(equals == std::string_view::npos ? "" : line.substr(equals + 1));
        if (!action || key.empty() || !rebind_key(*action, key, negative)) {
            faults.push_back("\"" + std::string(line) + "\" names no key of a slot");
        }
    }
    return faults;
}

}  // namespace engine
