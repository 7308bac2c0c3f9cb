#pragma once

#include "engine/looks/Look.h"

namespace engine {

// The weapon in the player's hands, drawn in the eye's own space over the world. Each motion
// runs from 0 (at rest) to 1: the kick of a shot, its muzzle flash, the dip of a reload, the
// rise to the eye while zoomed, and the sway of walking at its phase.
class HeldWeaponLook : public Look {
public:
    // Which weapon's shape; 0 for none in hand.
    int weapon_number = 0;
    float kick = 0.0f;
    float flash = 0.0f;
    float reload_dip = 0.0f;
    float zoom = 0.0f;
    float sway = 0.0f;
    float sway_phase = 0.0f;
};

}  // namespace engine
