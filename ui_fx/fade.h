#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"

// Cross-fades its object's animation to one clip when asked, from a button or a scene binding.
class fade : public engine::Component {
public:
    ENGINE_DESCRIBED(fade)

    engine::Ref<engine::Animation> anim;
    std::string anim_name;

    void started() override;

    void fade_in();
};
