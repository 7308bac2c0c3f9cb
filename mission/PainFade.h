#pragma once

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"
#include "kit/MissionHooks.h"

// The full-screen blood splash: shown when the player is hurt, fading out a little every frame.
class PainFade : public engine::Component, public kit::PainDisplay {
public:
    ENGINE_DESCRIBED(PainFade)

    float delay = 10.0f;
    std::vector<engine::SpriteRef> BloodImages;
    engine::Ref<engine::Image> painImageComponent;

    void started() override;
    void frame() override;

    engine::Sequence FadeIn(engine::Color color, float fadeLength) override;

    // A splash still this visible keeps its picture when the player is hurt again.
    static constexpr float new_picture_below_alpha = 0.2f;

private:
    void pick_new_picture();
};
