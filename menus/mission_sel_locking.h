/*
 * Declares a component with two parallel lists, both indexed by mission number from 0, of which
 * activated() shows one object per mission.
 */
#pragma once

#include <vector>

#include "engine/core/Reflection.h"

// Shows which missions (groups of levels) are open.
class mission_sel_locking : public engine::Component {
public:
    ENGINE_DESCRIBED(mission_sel_locking)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    int levels_unlocked = 1;
    std::vector<ObjectRef> mission_locked;
    std::vector<ObjectRef> mission_unlocked;
    static int levels_in_mission;
    static void reset_run();

    void activated() override;
};
