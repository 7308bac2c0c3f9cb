#pragma once

#include "engine/anim/AnimationController.h"
#include "engine/core/Reflection.h"

// Keeps its object's animation running whenever no house interstitial is open.
class check : public engine::Component {
public:
    ENGINE_DESCRIBED(check)

    void started() override;
    void frame() override;

private:
    engine::Ref<engine::AnimationController> animator_;
};
