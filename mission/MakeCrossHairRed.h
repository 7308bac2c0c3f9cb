#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The auto-shoot aid on the player: while it is allowed, an enemy's body under the centre of
// the screen turns the crosshair red and fires the current weapon; anything else turns it white.
class MakeCrossHairRed : public engine::Component {
public:
    ENGINE_DESCRIBED(MakeCrossHairRed)

    float range = 50000.0f;
    engine::Ref<engine::Image> _CrossHairImage;
    float screen_width_mid = 0.0f;
    float screen_height_mid = 0.0f;
    bool IsAutoShootAllowed = false;

    void started() override;
    void frame() override;

private:
    void fire_current_weapon() const;
};
