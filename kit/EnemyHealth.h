#pragma once

#include <string>
#include "engine/core/Reflection.h"

#include "kit/MissionHooks.h"

namespace kit {

// An enemy's hit points, on the enemy's root object; its children "head" and "body" carry the
// colliders that shots hit (a vehicle has only a body). At 0 the enemy goes limp: its AI stops,
// its body falls as a rigid body, the wave system is told once (of a soldier's death, or of a
// vehicle destroyed when a VehicleAI drives it), and the corpse is cleared away later.
class EnemyHealth : public engine::Component {
public:
    ENGINE_DESCRIBED(EnemyHealth)

    static constexpr float head_shot_factor = 2.5f;

    float hit_points = 100.0f;
    bool is_dead = false;
    // Scaled seconds a corpse lies before it is removed.
    float corpse_seconds = 8.0f;
    // Set by the enemy's template (see GameNames).
    std::string wave_system_tag;
    std::string hud_tag;

    void created() override;
    void activated() override;

    // A hit to the head deals more; a hit to the head that kills tells the HUD (tag hud_tag)
    // with "head_shot". Every hit tells the enemy's own object "change_health" with
    // the hit points left in percent, for a health bar that may sit on it.
    void take_hit(float damage, bool on_head);

private:
    void go_limp();

    engine::Ref<engine::SceneObject> wave_system_;
    float full_hit_points_ = 100.0f;
};

// The enemy whose head or body an object is (or belongs under), or nullptr.
EnemyHealth* enemy_of(engine::SceneObject& part);

}  // namespace kit
