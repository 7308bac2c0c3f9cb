#pragma once

#include "engine/core/Reflection.h"

// Settings that hold for the whole run and are not saved: the mute flags and volumes the sound
// components follow, and the one-shot request that the next main menu opens on level selection.
class GameManager1 : public engine::Component {
public:
    ENGINE_DESCRIBED(GameManager1)

    static bool isMusicMute;
    static bool isSoundMute;
    static float music_volume;
    static float sound_volume;
    static bool make_weapon_selection;

    // Back to the values of a fresh launch.
    static void reset_run();

    void created() override;
};
