/*
 * Polls the current weapon each frame and copies its clip count and reload state to the HUD,
 * blanking the text and hiding the indicator when there is no weapon.
 */
#include "mission/AmmoReadout.h"

#include <string>

#include "kit/Weapon.h"
#include "kit/WeaponSlots.h"

ENGINE_DESCRIBE(AmmoReadout) {
    t.field(ENGINE_NAMED(weapons))
        .field(ENGINE_NAMED(ammo_count))
        .field(ENGINE_NAMED(reload_indicator));
}

std::string AmmoReadout::rounds_text(int rounds_in_clip, int clip_size) {
    return std::to_string(rounds_in_clip) + " / " + std::to_string(clip_size);
}

// Read every frame: shots, reloads and weapon switches all change what it shows.
void AmmoReadout::frame() {
    const kit::Weapon* weapon = weapons ? weapons->current_weapon() : nullptr;
    if (ammo_count) {
        ammo_count->text = weapon ? rounds_text(weapon->rounds_in_clip, weapon->clip_size) : "";
    }
    const bool reloading = weapon && weapon->is_reloading();
    // Switched only on a change, so set_active is not called every frame while the state holds.
    if (reload_indicator && reload_indicator->active_self() != reloading) {
        reload_indicator->set_active(reloading);
    }
}
