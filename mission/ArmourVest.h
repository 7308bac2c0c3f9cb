#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace kit {
class PlayerHealth;
}

// The armour vest of the item store: while the save says it is equipped, the player starts each
// mission wearing armour that takes damage before the hit points, and the HUD shows what is left.
class ArmourVest : public engine::Component {
public:
    ENGINE_DESCRIBED(ArmourVest)

    // What a vest absorbs in each mission; the store's armour tab says the same.
    static constexpr int vest_points = 50;

    engine::Ref<kit::PlayerHealth> player;
    // The HUD's armour bar and number, shown only while a vest is worn.
    engine::Ref<engine::SceneObject> armour_readout;
    engine::Ref<engine::Image> armour_image;
    engine::Ref<engine::Text> armour_value_count;

    void started() override;
    void frame() override;

    static bool is_equipped(engine::World& world);

private:
    void show_armour();

    float shown_armour_ = -1.0f;
};
