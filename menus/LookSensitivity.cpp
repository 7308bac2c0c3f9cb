/*
 * Scales the look speeds of the walker beside it, for mouse and touch alike, by the stored
 * sensitivity when the component starts.
 */
#include "menus/LookSensitivity.h"

#include <algorithm>
#include <cmath>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "kit/Walker.h"
#include "menus/sensitivity_value.h"

ENGINE_DESCRIBE(LookSensitivity) {
    t.field(ENGINE_NAMED(applied_factor));
}

float LookSensitivity::stored_sensitivity(engine::World& world) {
    const float stored = saved::sen_value.get(world.prefs(), default_sensitivity);
    // Tested before the clamp, because std::clamp hands a NaN back unchanged; an infinite value
    // also becomes the default instead of an end of the range.
    if (!std::isfinite(stored)) return default_sensitivity;
    return std::clamp(stored, sensitivity_value::lowest_sensitivity,
                      sensitivity_value::highest_sensitivity);
}

void LookSensitivity::started() {
    auto* walker = sibling<kit::Walker>();
    if (!walker) {
        world().log().error("look sensitivity on " + object().name() + " has no walker beside it");
        return;
    }
    applied_factor = stored_sensitivity(world());
    // Multiplies the walker's own speeds, so running this twice would scale them twice.
    walker->look_speed *= applied_factor;
    walker->touch_look_speed *= applied_factor;
}
