/*
 * With QuickSlideOnEnable set, each showing resets scale and progress in begin_popup; frame then
 * advances incrementStep and eases the scale until progress reaches 1 and next_obj appears. A
 * sound-timed showing takes its pace from sound_time until land hands it over to speed. Landing
 * also clears is_sound_depended, so later showings take the ordinary path.
 */
#include "ui_fx/popup_scaling.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "startup/GameManager1.h"
#include "ui_fx/Reveal.h"

ENGINE_DESCRIBE(popup_scaling) {
    t.field(ENGINE_NAMED(curve))
        .field(ENGINE_NAMED(speed))
        .field(ENGINE_NAMED(incrementStep))
        .field(ENGINE_NAMED(QuickSlideOnEnable))
        .field(ENGINE_NAMED(initial_scale_factor))
        .field(ENGINE_NAMED(final_scale_factor))
        .field(ENGINE_NAMED(first_time))
        .field(ENGINE_NAMED(next_obj))
        .field(ENGINE_NAMED(once))
        .field(ENGINE_NAMED(is_sound_depended))
        .field(ENGINE_NAMED(hit_sound))
        .field(ENGINE_NAMED(sound_player))
        .field(ENGINE_NAMED(sound_time))
        .field(ENGINE_NAMED(instantiate_z_pos));
}

void popup_scaling::started() {
    first_time = false;
    begin_popup(false);
}

void popup_scaling::activated() {
    // An activation before started has run is ignored, so the first showing begins once, in
    // started, and without sound.
    if (first_time) return;
    begin_popup(true);
}

void popup_scaling::begin_popup(bool play_sound) {
    once = false;
    set_all_active(next_obj, false);
    // Without the reset incrementStep keeps its value, so a finished pop-up reveals next_obj again
    // on its next frame.
    if (!QuickSlideOnEnable) return;
    object().transform().set_local_scale(glm::vec3(initial_scale_factor));
    incrementStep = 0.0f;
    if (!is_sound_depended) return;
    // Zero makes is_sound_timed false, so a muted showing is not paced by a length left from an
    // earlier one.
    sound_time = 0.0f;
    if (GameManager1::isSoundMute || !hit_sound) return;
    sound_player = sibling<engine::AudioSource>();
    if (play_sound && sound_player) sound_player->play_one_shot(hit_sound, 1.0f);
    sound_time = hit_sound->length();
}

void popup_scaling::frame() {
    if (incrementStep >= 1.0f) {
        if (!once) {
            once = true;
            set_all_active(next_obj, true);
        }
        return;
    }
    const engine::Clock& clock = world().clock();
    if (clock.time_scale() <= stopped_clock) {
        incrementStep += paused_step;
        scale_towards_final();
    }
    scale_towards_final();
    if (is_sound_timed()) {
        // With the clock running, a 2-second sound reaches landing_at after 0.2 seconds.
        incrementStep += clock.scaled_step() / sound_time;
        if (incrementStep >= landing_at && !once) land();
    } else {
        incrementStep += speed * clock.scaled_step();
    }
}

void popup_scaling::scale_towards_final() {
    engine::Transform& transform = object().transform();
    // Easing starts from the current scale, so it compounds: going from 0 to 1, two curve values
    // of 0.5 give 0.5, then 0.75.
    const glm::vec3 scale = transform.local_scale();
    const float fraction = std::clamp(curve.evaluate(incrementStep), 0.0f, 1.0f);
    transform.set_local_scale(scale + (glm::vec3(final_scale_factor) - scale) * fraction);
}

void popup_scaling::land() {
    if (sound_player) sound_player->play_one_shot(hit_sound, 1.0f);
    if (sound_end_effect) {
        const glm::vec3 at = object().transform().position();
        world().instantiate(*sound_end_effect, {at.x, at.y, instantiate_z_pos},
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    is_sound_depended = false;
}
