/*
 * Shows a blood splash over the screen when the player is hurt and fades it frame by frame. FadeIn
 * sets the opacity and sometimes a new picture; frame then pulls the tint towards transparent
 * white.
 */
#include "mission/PainFade.h"

#include <algorithm>

#include "engine/core/World.h"

ENGINE_DESCRIBE(PainFade) {
    t.field(ENGINE_NAMED(delay))
        .field(ENGINE_NAMED(BloodImages))
        .field(ENGINE_NAMED(painImageComponent));
}

void PainFade::started() {
    painImageComponent = sibling<engine::Image>();
}

// The colour is the kit's; the splash pictures bring their own.
engine::Sequence PainFade::FadeIn(engine::Color, float fadeLength) {
    if (painImageComponent) {
        // The old opacity must be read before the next line overwrites it with fadeLength, which
        // serves as the new opacity.
        if (painImageComponent->color.a < new_picture_below_alpha) pick_new_picture();
        painImageComponent->color = {1.0f, 1.0f, 1.0f, fadeLength};
    }
    co_await engine::wait_seconds(0.0f);
}

void PainFade::pick_new_picture() {
    if (BloodImages.empty()) return;
    const int count = static_cast<int>(BloodImages.size());
    painImageComponent->sprite =
        BloodImages[static_cast<std::size_t>(world().random().range(0, count))];
}

void PainFade::frame() {
    if (!painImageComponent) return;
    // The clamp stops a long frame from overshooting. With delay 10, a step of 0.02 blends 0.2 and
    // takes alpha from 0.5 to 0.4; a step of 0.5 would blend 5 and make alpha negative.
    const float blend = std::clamp(delay * world().clock().scaled_step(), 0.0f, 1.0f);
    engine::Color& tint = painImageComponent->color;
    tint = {tint.r + (1.0f - tint.r) * blend, tint.g + (1.0f - tint.g) * blend,
            tint.b + (1.0f - tint.b) * blend, tint.a * (1.0f - blend)};
}
