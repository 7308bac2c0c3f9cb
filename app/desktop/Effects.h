#pragma once

#include "app/desktop/Palette.h"
#include "engine/core/World.h"

namespace desktop {

// What the fight's marks looks declare: bullet holes and dust where shots struck the map, a red
// spray where they struck an enemy, the fire and smoke of bombs and their scorch; and the
// air-strike jet overhead. Cards of fire and smoke face `eye`.
void draw_effects(const engine::World& world, const Palette& palette, const glm::vec3& eye,
                  DrawList& list);
// Scaled seconds since a shot last struck an enemy, for the hit marker.
double since_enemy_hit(const engine::World& world);
// How hard the latest blast shakes the view, 0..1.
float blast_shake(const engine::World& world);

}  // namespace desktop
