#include "mission/PlayerSpeedSlider.h"

#include <algorithm>
#include <cmath>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "kit/Walker.h"

ENGINE_DESCRIBE(PlayerSpeedSlider) {
    t.field(ENGINE_NAMED(sen_slider))
        .field(ENGINE_NAMED(PlayerWalker))
        .operation(ENGINE_NAMED(set_value))
        .operation(ENGINE_NAMED(OnSliderChange));
}

namespace {

// Only the slider writes the setting, always within 0..1; anything else in a damaged save
// walks at the default speed rather than at a wild one.
float usable_setting(float stored) {
    if (!std::isfinite(stored)) return PlayerSpeedSlider::default_setting;
    return std::clamp(stored, 0.0f, 1.0f);
}

}  // namespace

void PlayerSpeedSlider::activated() {
    sen_slider = sibling<engine::Slider>();
    set_value();
}

void PlayerSpeedSlider::set_value() {
    auto& prefs = world().prefs();
    saved::PlayerSen.write_when_absent(prefs);
    const float setting = usable_setting(saved::PlayerSen.get_or_first_start(prefs));
    // Quietly, as this is the slider's own change handler's doing.
    if (sen_slider) sen_slider->set_value_quietly(setting);
    if (PlayerWalker) PlayerWalker->walk_speed = full_walk_speed * setting;
}

void PlayerSpeedSlider::OnSliderChange() {
    if (!sen_slider) return;
    saved::PlayerSen.set(world().prefs(), std::clamp(sen_slider->value(), 0.0f, 1.0f));
    set_value();
}
