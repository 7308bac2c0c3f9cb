#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

// Plays one clip each time its object is shown and hides the object when the clip is over, in
// game time: a one-off effect such as a spent case flying from the gun.
class on_enable_anim : public engine::Component {
public:
    ENGINE_DESCRIBED(on_enable_anim)

    engine::Ref<engine::Animation> anim;
    std::string anim_name = "fired_anim_1";

    void created() override;
    void activated() override;

private:
    engine::Sequence hide_after(float seconds);
};
