#include "ui_fx/popup_scaling.h"

#include <algorithm>

#include "engine/core/World.h"
#include "startup/GameManager1.h"
#include "ui_fx/Reveal.h"

ENGINE_DESCRIBE(popup_scaling) {
    t.field("curve", &popup_scaling::curve)
        .field("speed", &popup_scaling::speed)
        .field("incrementStep", &popup_scaling::incrementStep)
        .field("QuickSlideOnEnable", &popup_scaling::QuickSlideOnEnable)
        .field("initial_scale_factor", &popup_scaling::initial_scale_factor)
        .field("final_scale_factor", &popup_scaling::final_scale_factor)
        .field("first_time", &popup_scaling::first_time)
        .field("next_obj", &popup_scaling::next_obj)
        .field("once", &popup_scaling::once)
        .field("is_sound_depended", &popup_scaling::is_sound_depended)
        .field("hit_sound", &popup_scaling::hit_sound)
        .field("sound_player", &popup_scaling::sound_player)
        .field("sound_time", &popup_scaling::sound_time)
        .field("instantiate_z_pos", &popup_scaling::instantiate_z_pos);
}

void popup_scaling::started() {
    first_time = false;
    begin_popup(false);
}

void popup_scaling::activated() {
    if (first_time) return;
    begin_popup(true);
}

void popup_scaling::begin_popup(bool play_sound) {
    once = false;
    set_all_active(next_obj, false);
    if (!QuickSlideOnEnable) return;
    object().transform().set_local_scale(glm::vec3(initial_scale_factor));
    incrementStep = 0.0f;
    if (!is_sound_depended) return;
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
        incrementStep += clock.scaled_step() / sound_time;
        if (incrementStep >= landing_at && !once) land();
    } else {
        incrementStep += speed * clock.scaled_step();
    }
}

void popup_scaling::scale_towards_final() {
    engine::Transform& transform = object().transform();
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
