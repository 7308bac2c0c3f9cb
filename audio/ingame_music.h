#pragma once

#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"

// The background music of a scene, with a second track to switch to.
class ingame_music : public engine::Component {
public:
    ENGINE_DESCRIBED(ingame_music)

    engine::ClipRef clip1;
    engine::ClipRef clip2;

    void started() override;
    void change_music(int i);
};
