#include "startup/GameManager1.h"

#include "engine/core/World.h"

bool GameManager1::isMusicMute = false;
bool GameManager1::isSoundMute = false;
float GameManager1::music_volume = 0.0f;
float GameManager1::sound_volume = 0.0f;
bool GameManager1::make_weapon_selection = false;

ENGINE_DESCRIBE(GameManager1) {
    t.static_field("isMusicMute", &GameManager1::isMusicMute)
        .static_field("isSoundMute", &GameManager1::isSoundMute)
        .static_field("music_volume", &GameManager1::music_volume)
        .static_field("sound_volume", &GameManager1::sound_volume)
        .static_field("make_weapon_selection", &GameManager1::make_weapon_selection);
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
    isMusicMute = prefs.get_string("Music", "no") == "yes";
    isSoundMute = prefs.get_string("Sound", "no") == "yes";
    // A volume of 0 is silent, so a returning player's run starts at the saved volumes rather
    // than at 0 until the settings sliders are next shown.
    music_volume = prefs.get_float("music_value", music_volume);
    sound_volume = prefs.get_float("sound_value", sound_volume);
}
