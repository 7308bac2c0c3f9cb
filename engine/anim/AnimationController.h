#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Reflection.h"

namespace engine {

// A state holds while each of its named switches stands as it asks.
struct SwitchCondition {
    std::string name;
    bool on = true;
};

// What the object does while the state's conditions hold: it plays the state's clip, faded in
// from whatever it was doing over `fade_seconds`.
struct AnimatorState {
    std::string name;
    AnimationClipRef clip;
    std::vector<SwitchCondition> when;
    float fade_seconds = 0.25f;
};

// Follows a set of clips by named switches (bool parameters): every frame it goes to the first of
// its states whose conditions all hold, so a state without conditions listed last is where the
// object rests. Switched off, it stands still where it is and changes nothing until it is
// switched on again. A switch that was never set is off.
class AnimationController : public Component {
public:
    ENGINE_DESCRIBED(AnimationController)

    bool enabled = true;
    bool unscaled_time = false;
    std::vector<AnimatorState> states;

    void frame() override;

    void set_enabled(bool on) { enabled = on; }
    void set_bool(const std::string& name, bool on);
    bool get_bool(std::string_view name) const;
    // "" before the first state was entered.
    std::string current_state() const;

    AnimationController& add_state(AnimatorState state);

private:
    int first_state_that_holds() const;
    bool holds(const AnimatorState& state) const;

    std::map<std::string, bool, std::less<>> switches_;
    int current_ = -1;
    ClipPlayer player_;
};

}  // namespace engine
