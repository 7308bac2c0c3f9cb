#pragma once

#include <vector>

#include "engine/core/Reflection.h"

// Shows a count as a row of icons, and plays the fired-bullet effect when the count drops below
// the one shown at the start.
class clip_size_manager : public engine::Component {
public:
    ENGINE_DESCRIBED(clip_size_manager)

    std::vector<engine::Ref<engine::SceneObject>> bullets;
    engine::Ref<engine::SceneObject> fired_bullet_anim;
    int last_time_bullets = 0;

    void started() override;

    void set_bullet_active(int numbers);
};
