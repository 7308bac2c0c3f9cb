/*
 * Looks up the animation controller once at start, then polls every frame and enables it only when
 * it is off.
 */
#include "ads/check.h"

#include "ads/Custom_Interstitial.h"

ENGINE_DESCRIBE(check) {}

void check::started() {
    animator_ = sibling<engine::AnimationController>();
}

void check::frame() {
    engine::AnimationController* animator = animator_.get();
    if (!Custom_Interstitial::custom_ins_started && animator && !animator->enabled) {
        animator->set_enabled(true);
    }
}
