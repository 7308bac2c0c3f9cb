/*
 * Counts the scaled seconds its component has spent enabled, one clock step per frame.
 */
#include "engine/animation/AnimationController.h"

#include "engine/core/World.h"

namespace engine {

ENGINE_DESCRIBE(AnimationController) {
    t.field(ENGINE_NAMED(animation))
        .operation(ENGINE_NAMED(enabled))
        .operation(ENGINE_NAMED(set_enabled));
}

void AnimationController::set_enabled(bool enabled) {
    // Only a change from off to on restarts the count; enabling twice keeps it.
    if (enabled && !enabled_) played_seconds_ = 0.0f;
    enabled_ = enabled;
}

void AnimationController::frame() {
    if (enabled_) played_seconds_ += world().clock().scaled_step();
}

}  // namespace engine
