#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/input/Actions.h"
#include "engine/ui/Widgets.h"

namespace engine {

// A key for an on-screen button. When its action goes down while the button shows, can be
// used and nothing covers it, the button clicks as a tap on it would, so a key and a tap always
// do the same thing through the same handler. Where the player has keys (not on a touch
// screen) the caption on the button names the action's key, or its gamepad button once the
// player takes up a gamepad.
class ActionButton : public Component {
public:
    ENGINE_DESCRIBED(ActionButton)

    // The action's name in the binding table: "med_kit", "switch_weapon"...
    std::string action;
    Ref<Text> key_caption;

    void activated() override { show_key(); }
    void frame() override;

    // What the caption shows for the action: "H", "LB", or "" on a touch screen.
    std::string shown_binding() const;

private:
    void show_key();
    bool uncovered() const;
};

}  // namespace engine
