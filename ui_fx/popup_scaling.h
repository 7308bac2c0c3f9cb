#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/scenes/Template.h"

// A pop-up that scales in along a curve each time it is shown, from `initial_scale_factor` to
// `final_scale_factor`, and reveals `next_obj` once it is done; it also moves while the game
// clock is stopped. A sound-timed pop-up lands with its sound: it plays the sound as it appears
// (from its second showing on), paces the first tenth of its motion by the sound's length, and
// where it lands plays the sound again and leaves a landing effect; from then on it is an
// ordinary pop-up. With sound effects muted there is no sound to pace against, and it pops up
// at `speed` as an ordinary one.
class popup_scaling : public engine::Component {
public:
    ENGINE_DESCRIBED(popup_scaling)

    static constexpr float paused_step = 0.03f;
    static constexpr float stopped_clock = 0.1f;
    // How far into a sound-timed pop-up it lands.
    static constexpr float landing_at = 0.1f;

    engine::AnimationCurve curve;
    float speed = 1.0f;
    float incrementStep = 0.0f;
    bool QuickSlideOnEnable = true;
    float initial_scale_factor = 0.0f;
    float final_scale_factor = 1.0f;
    bool first_time = true;
    std::vector<engine::Ref<engine::SceneObject>> next_obj;
    bool once = false;
    bool is_sound_depended = false;
    engine::ClipRef hit_sound;
    engine::Ref<engine::AudioSource> sound_player;
    // The length of `hit_sound`; 0 while there is no sound to pace against.
    float sound_time = 0.0f;
    std::shared_ptr<const engine::Template> sound_end_effect;
    float instantiate_z_pos = -22.0f;

    void started() override;
    void activated() override;
    void frame() override;

private:
    void begin_popup(bool play_sound);
    void scale_towards_final();
    void land();
    bool is_sound_timed() const { return is_sound_depended && sound_time > 0.0f; }
};
