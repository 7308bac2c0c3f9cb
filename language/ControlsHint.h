#pragma once

#include <map>
#include <string>

#include "engine/core/Reflection.h"

// On a hint label that tells the player how to do something. On a touch screen it shows
// `touch_words`; where the player has keys it shows `key_words`, whose "{action}" marks (an
// action's name in the binding table, or "{move}" for the four walking keys) name the keys
// bound now, or the gamepad's buttons once the player takes up a gamepad. Both are authored
// in English, as labels are, and shown in the selected language.
class ControlsHint : public engine::Component {
public:
    ENGINE_DESCRIBED(ControlsHint)

    std::string touch_words;
    std::string key_words;

    void activated() override { show(); }
    // Follows the player's change between keys and a gamepad.
    void frame() override;

    // The names the marks of key_words stand for, as they are bound now.
    std::map<std::string, std::string> bound_names() const;

private:
    void show();
    bool shown_for_pad_ = false;
};
