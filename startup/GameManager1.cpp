#include "startup/GameManager1.h"

#include "contracts/SavedGame.h"
#include "engine/core/World.h"

bool GameManager1::isMusicMute = false;
bool GameManager1::isSoundMute = false;
float GameManager1::music_volume = 0.0f;
float GameManager1::sound_volume = 0.0f;
bool GameManager1::make_weapon_selection = false;

ENGINE_DESCRIBE(GameManager1) {
    t.static_field(ENGINE_NAMED(isMusicMute))
        .static_field(ENGINE_NAMED(isSoundMute))
        .static_field(ENGINE_NAMED(music_volume))
        .static_field(ENGINE_NAMED(sound_volume))
        .static_field(ENGINE_NAMED(make_weapon_selection))
        .run_reset(&GameManager1::reset_run);
}

void GameManager1::reset_run() {
    isMusicMute = false;
    isSoundMute = false;
    music_volume = 0.0f;
    sound_volume = 0.0f;
    make_weapon_selection = false;
}

void GameManager1::created() {
    auto& prefs = world().prefs();
    isMusicMute = saved::Music.get(prefs, saved::not_muted) == saved::muted;
    isSoundMute = saved::Sound.get(prefs, saved::not_muted) == saved::muted;
    // A volume of 0 is silent, so a returning player's run starts at the saved volumes rather
    // than at 0 until the settings sliders are next shown.
    music_volume = saved::music_value.get(prefs, music_volume);
    sound_volume = saved::sound_value.get(prefs, sound_volume);
}
