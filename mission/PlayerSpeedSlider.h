#pragma once

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace kit {
class Walker;
}

// The walking-speed slider of the mission: shows the saved "PlayerSen" and sets the player's
// walking speed from it.
class PlayerSpeedSlider : public engine::Component {
public:
    ENGINE_DESCRIBED(PlayerSpeedSlider)

    engine::Ref<engine::Slider> sen_slider;
    engine::Ref<kit::Walker> PlayerWalker;

    void activated() override;

    void set_value();
    void OnSliderChange();

    static constexpr float default_setting = saved::PlayerSen.first_start();
    // The walking speed of a setting of 1.
    static constexpr float full_walk_speed = 19.0f;
};
