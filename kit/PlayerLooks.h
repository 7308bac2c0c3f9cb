#pragma once

#include <set>

#include "engine/core/Reflection.h"
#include "engine/looks/HeldWeaponLook.h"
#include "engine/looks/MarksLook.h"

namespace kit {

class Weapon;

// The player's current weapon in hand: it kicks back with every shot and settles, flashes at the
// muzzle, dips while reloading, comes up to the eye while zoomed, and sways as the player walks.
class HeldWeapon : public engine::HeldWeaponLook {
public:
    ENGINE_DESCRIBED(HeldWeapon)

    void refresh() override;

private:
    void follow(const Weapon& weapon, float step);

    int shots_seen_ = 0;
    glm::vec3 last_eye_{0.0f};
};

// What the player's fight leaves behind: where the current weapon's shots struck, and the blasts
// of every air-strike jet's bombs round its target.
class FightMarks : public engine::MarksLook {
public:
    ENGINE_DESCRIBED(FightMarks)

    void refresh() override;

private:
    void note_shots(double now);
    void note_bombs(double now);

    const Weapon* weapon_seen_ = nullptr;
    int shots_seen_ = -1;
    std::set<const engine::SceneObject*> bombed_;
};

}  // namespace kit
