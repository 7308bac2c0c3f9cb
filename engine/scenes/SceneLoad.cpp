/*
 * Turns the count of prepared frames into the load's progress.
 */
#include "engine/scenes/SceneLoad.h"

namespace engine {

float SceneLoad::progress() const {
    if (done_) return 1.0f;
    // Also keeps a zero frames_needed_ out of the division below.
    if (is_prepared()) return 0.9f;
    return 0.9f * static_cast<float>(frames_spent_) / static_cast<float>(frames_needed_);
}

void SceneLoad::prepare_one_frame() {
    if (!is_prepared()) ++frames_spent_;
}

}  // namespace engine
