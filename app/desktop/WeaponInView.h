#pragma once

#include "app/desktop/Palette.h"
#include "engine/looks/HeldWeaponLook.h"

namespace desktop {

// The weapon in hand, as its look moves it: held low on the right, brought to the eye when
// zoomed, down and tilted while reloading, kicked back and flashing at each shot, swaying as the
// player walks. Drawn in the camera's own space, for a view with its own narrow near plane.
void draw_weapon_in_view(const engine::HeldWeaponLook& held, const Palette& palette,
                         DrawList& list);

}  // namespace desktop
