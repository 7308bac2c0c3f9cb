#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace kit {
class WeaponSlots;
}

// The HUD's ammunition readout: the rounds left in the current weapon's clip out of a full clip
// ("23 / 30"), and a reload indicator shown while the weapon reloads.
class AmmoReadout : public engine::Component {
public:
    ENGINE_DESCRIBED(AmmoReadout)

    engine::Ref<kit::WeaponSlots> weapons;
    engine::Ref<engine::Text> ammo_count;
    engine::Ref<engine::SceneObject> reload_indicator;

    void frame() override;

    static std::string rounds_text(int rounds_in_clip, int clip_size);
};
