/*
 * Chooses a state from the named switches once per frame and plays its clip through a ClipPlayer.
 * set_bool() only stores a value; the next frame() compares the conditions with what is stored, so
 * a switch turned on and off again between two frames has no effect. The index of the entered
 * state is kept, so a clip is started only when the choice changes.
 */
#include "engine/anim/AnimationController.h"

#include "engine/core/World.h"

namespace engine {

ENGINE_DESCRIBE(AnimationController) {
    t.field(ENGINE_NAMED(enabled))
        .field(ENGINE_NAMED(unscaled_time))
        .operation(ENGINE_NAMED(set_enabled))
        .operation(ENGINE_NAMED(current_state))
        .bindings("clip events", [](const AnimationController& animator) {
            std::vector<BindingView> views;
            for (const AnimatorState& state : animator.states) {
                if (!state.clip) continue;
                for (BindingView& view : event_bindings(*state.clip, animator.object())) {
                    views.push_back(std::move(view));
                }
            }
            return views;
        });
}

void AnimationController::frame() {
    // Leaves before the choice and the advance, so switches set meanwhile are stored but acted on
    // only once enabled again.
    if (!enabled) return;
    const int wanted = first_state_that_holds();
    // When no state holds, the choice is -1 and the current state stays, with its clip still
    // advancing.
    if (wanted >= 0 && wanted != current_) {
        const AnimatorState& state = states[static_cast<std::size_t>(wanted)];
        // The first state entered has nothing to fade from, so its fade_seconds goes unused.
        if (current_ < 0) {
            player_.play(state.clip, object());
        } else {
            player_.cross_fade(state.clip, object(), state.fade_seconds);
        }
        current_ = wanted;
    }
    const Clock& clock = world().clock();
    player_.advance(unscaled_time ? clock.unscaled_step() : clock.scaled_step());
}

void AnimationController::set_bool(const std::string& name, bool on) {
    switches_[name] = on;
}

bool AnimationController::get_bool(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a string.
    auto found = switches_.find(name);
    return found != switches_.end() && found->second;
}

std::string AnimationController::current_state() const {
    // The list of states is public and may have shrunk since the index was kept.
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return "";
    return states[static_cast<std::size_t>(current_)].name;
}

AnimationController& AnimationController::add_state(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

int AnimationController::first_state_that_holds() const {
    // List order is priority: if states 1 and 3 both hold, 1 is chosen.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (holds(states[i])) return static_cast<int>(i);
    }
    return -1;
}

bool AnimationController::holds(const AnimatorState& state) const {
    for (const SwitchCondition& condition : state.when) {
        if (get_bool(condition.name) != condition.on) return false;
    }
    // An empty condition list ends up here at once and holds.
    return true;
}

}  // namespace engine
