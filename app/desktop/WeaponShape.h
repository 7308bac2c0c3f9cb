#pragma once

#include "app/desktop/Palette.h"

namespace desktop {

// How each weapon looks, built from boxes and a cylinder: barrel and body lengths, wooden
// furniture for the older rifles, and the magazine. The weapon in hand and the shop's model are
// the same drawing.
struct WeaponShape {
    float barrel;
    float body;
    bool wood;
    float magazine;

    // The muzzle's place in the weapon's own space (barrel along -Z, body centred on the origin).
    glm::vec3 muzzle() const { return {0.0f, 0.012f, -body / 2 - barrel}; }
    // Halfway from the muzzle to the end of the stock, along Z.
    float middle() const;
};

WeaponShape shape_of(int weapon_number);

// Adds the weapon to the list, drawn in `frame`'s space.
void add_weapon(const Palette& palette, DrawList& list, const glm::mat4& frame, int weapon_number);

}  // namespace desktop
