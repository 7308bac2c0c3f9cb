/*
 * Copies a stored volume onto the object's audio sources every frame, so a changed setting is
 * heard without any message being sent. isMusic chooses which setting this component follows, but
 * the volume buttons change the setting they name whatever isMusic says. Those buttons only write
 * the prefs, and the next frame applies the result.
 */
#include "menus/music_sound_on_off.h"

#include "contracts/SavedGame.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(music_sound_on_off) {
    t.field(ENGINE_NAMED(isMusic))
        .field(ENGINE_NAMED(share))
        .field(ENGINE_NAMED(victory_sound))
        .operation(ENGINE_NAMED(sound_volume_up))
        .operation(ENGINE_NAMED(sound_volume_down))
        .operation(ENGINE_NAMED(music_volume_up))
        .operation(ENGINE_NAMED(music_volume_down))
        .operation(ENGINE_NAMED(stop_ingame_play_vic));
}

namespace {

constexpr float volume_step = 0.1f;

}  // namespace

const saved::Fixed<float>& music_sound_on_off::volume_setting() const {
    return isMusic ? saved::music_value : saved::sound_value;
}

void music_sound_on_off::created() {
    apply_stored_volume();
}

void music_sound_on_off::activated() {
    apply_stored_volume();
}

void music_sound_on_off::started() {
    apply_stored_volume();
}

// Gathers the sources anew on each call, so ones added later are included and frame() can reuse
// the list. A stored 0.8 with a share of 0.5 gives 0.4, replacing any volume set elsewhere.
void music_sound_on_off::apply_stored_volume() {
    AudioSources = object().get_all<engine::AudioSource>();
    const float volume = volume_setting().get(world().prefs()) * share;
    for (engine::AudioSource* source : AudioSources) source->volume = volume;
}

void music_sound_on_off::frame() {
    apply_stored_volume();
    // Effects at volume 0 are muted outright; music keeps whatever mute its player chose.
    if (isMusic) return;
    // Tests the stored value before scaling, so a share of 0 makes effects silent without muting
    // them.
    const bool silent = saved::sound_value.get(world().prefs()) == 0.0f;
    for (engine::AudioSource* source : AudioSources) source->mute = silent;
}

void music_sound_on_off::step_volume(engine::World& world, const saved::Fixed<float>& volume,
                                     float step) {
    const float stored = volume.get(world.prefs());
    // The limit is checked before the step: 0.5 can rise to about 0.6, while 1.0 refuses to rise
    // and 0.0 to fall.
    if (step > 0.0f ? stored < 1.0f : stored > 0.0f) volume.set(world.prefs(), stored + step);
}

void music_sound_on_off::sound_volume_up() {
    step_volume(world(), saved::sound_value, volume_step);
}

void music_sound_on_off::sound_volume_down() {
    step_volume(world(), saved::sound_value, -volume_step);
}

void music_sound_on_off::music_volume_up() {
    step_volume(world(), saved::music_value, volume_step);
}

void music_sound_on_off::music_volume_down() {
    step_volume(world(), saved::music_value, -volume_step);
}

// Does nothing on an effects component or without a clip. The clip is played without stopping any
// source.
void music_sound_on_off::stop_ingame_play_vic() {
    if (!isMusic || !victory_sound) return;
    if (auto* source = sibling<engine::AudioSource>()) source->play_one_shot(victory_sound);
}
