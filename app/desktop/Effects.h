#pragma once

#include <deque>
#include <set>
#include <vector>

#include "app/desktop/Looks.h"
#include "engine/core/World.h"
#include "kit/Weapon.h"

namespace desktop {

// What shots and bombs leave behind: bullet holes and dust where the player's shots strike the
// map, a red spray where they strike an enemy, the air-strike jet overhead and the fire and smoke
// of its bombs. Times are the game's scaled time, so everything stands still while paused.
class Effects {
public:
    void update(const engine::World& world, const kit::Weapon* weapon);
    // Cards of fire and smoke face `eye`.
    void draw(const engine::World& world, const Looks& looks, const glm::vec3& eye,
              DrawList& list) const;
    // Scaled seconds since the player's last shot struck an enemy, for the hit marker.
    double since_enemy_hit(const engine::World& world) const;
    // How hard the last blast shakes the view, 0..1.
    float shake(const engine::World& world) const;

    struct Blast {
        glm::vec3 point;
        double time;
        float size;
    };

private:
    struct Mark {
        kit::Impact impact;
        double time;
    };
    void note_shot(const kit::Weapon& weapon, double now);
    void note_bombs(const engine::World& world, double now);

    std::deque<Mark> marks_;
    std::vector<Blast> blasts_;
    std::set<const engine::SceneObject*> bombed_;
    int shots_seen_ = -1;
    const kit::Weapon* weapon_seen_ = nullptr;
    double last_enemy_hit_ = -100.0;
};

}  // namespace desktop
