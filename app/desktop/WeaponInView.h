#pragma once

#include "app/desktop/Looks.h"
#include "engine/core/World.h"

namespace kit {
class Weapon;
}

namespace desktop {

// The player's current weapon held in view: it kicks back with every shot and settles, flashes
// at the muzzle, dips while reloading, comes up to the eye while zoomed, and sways as the player
// walks. Drawn in the camera's own space, over the world.
class WeaponInView {
public:
    // Notes the shots of this frame; call once a frame.
    void update(const engine::World& world, const kit::Weapon* weapon);
    // The weapon in the camera's space, for a view with its own narrow near plane.
    void draw(const Looks& looks, DrawList& list) const;
    bool has_weapon() const { return weapon_number_ > 0; }

private:
    int weapon_number_ = 0;
    int shots_seen_ = 0;
    float kick_ = 0.0f;
    float flash_ = 0.0f;
    float reload_dip_ = 0.0f;
    float zoom_ = 0.0f;
    float sway_phase_ = 0.0f;
    float sway_ = 0.0f;
    glm::vec3 last_eye_{0.0f};
};

}  // namespace desktop
