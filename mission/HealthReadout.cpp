#include "mission/HealthReadout.h"

#include <algorithm>
#include <cmath>

#include "kit/PlayerHealth.h"
#include "mission/InGameGUI.h"

ENGINE_DESCRIBE(HealthReadout) {
    t.field(ENGINE_NAMED(player)).field(ENGINE_NAMED(ingame_gui));
}

int HealthReadout::overall_damage(float health_percent) {
    if (!std::isfinite(health_percent)) return 0;
    // Far beyond either end the bar reads the same; the bound keeps the number an int.
    const float damage = std::clamp(100.0f - health_percent, -1000.0f, 1000.0f);
    return static_cast<int>(std::lround(damage));
}

// Checked every frame rather than told by the player, so heals and hits from any source show.
void HealthReadout::frame() {
    if (!player || !ingame_gui) return;
    const float hit_points = player->hit_points;
    if (hit_points == last_hit_points_) return;
    last_hit_points_ = hit_points;
    ingame_gui->health_changes(overall_damage(player->health_percent()));
}
