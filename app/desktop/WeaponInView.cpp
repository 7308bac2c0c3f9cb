/*
 * Poses the held weapon from the numbers in its look and appends it to the caller's draw list,
 * with a muzzle flash when there is one. The offsets are summed first, then become one frame of
 * translation, rotations and scale that weapon and flash share, so the flash stays on the muzzle
 * through sway, kick and reload.
 */
#include "app/desktop/WeaponInView.h"

#include <cmath>

#include "app/desktop/WeaponShape.h"

namespace desktop {

void draw_weapon_in_view(const engine::HeldWeaponLook& held, const Palette& palette,
                         DrawList& list) {
    if (held.weapon_number <= 0) return;
    const glm::vec3 hip{0.22f, -0.2f, -0.62f};
    const glm::vec3 sights{0.0f, -0.1f, -0.4f};
    glm::vec3 at = glm::mix(hip, sights, held.zoom);
    // The absolute cosine makes the weapon dip twice for each swing from side to side: at phase 0
    // it is centred and 0.012 low, a quarter turn later 0.012 to the side and level.
    at += glm::vec3(std::sin(held.sway_phase) * 0.012f,
                    -std::abs(std::cos(held.sway_phase)) * 0.012f, 0.0f) *
          held.sway;
    at += glm::vec3(0, -0.12f * held.reload_dip, 0.06f * held.kick);
    glm::mat4 frame = glm::translate(glm::mat4(1.0f), at);
    frame = glm::rotate(frame, 0.09f * held.kick - 0.6f * held.reload_dip, {1, 0, 0});
    frame = glm::rotate(frame, 0.35f * held.reload_dip, {0, 0, 1});
    // Turned a little towards the centre, as a weapon held at the hip points where you look.
    frame = glm::rotate(frame, 0.06f * (1.0f - held.zoom), {0, 1, 0});
    // Scaling comes last so that it shrinks the weapon's own lengths and leaves the offsets above
    // alone.
    frame = glm::scale(frame, glm::vec3(0.65f));

    add_weapon(palette, list, frame, held.weapon_number);
    if (held.flash > 0.0f) {
        const glm::vec3 ahead{0.0f, 0.0f, -0.05f};
        const glm::mat4 tip = glm::translate(frame, shape_of(held.weapon_number).muzzle() + ahead);
        add(list, *palette.sphere, glm::scale(tip, glm::vec3(0.16f * held.flash + 0.05f)),
            palette.glow({1.0f, 0.85f, 0.45f}, held.flash));
        add(list, *palette.sphere, glm::scale(tip, glm::vec3(0.05f, 0.05f, 0.25f * held.flash)),
            palette.glow({1.0f, 0.95f, 0.8f}, held.flash));
    }
}

}  // namespace desktop
