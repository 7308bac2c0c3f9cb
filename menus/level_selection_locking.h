#pragma once

#include <vector>

#include "engine/core/Reflection.h"

// Level selection on one page: a button per level of the mission, rebuilt from the save every
// time the panel opens.
class level_selection_locking : public engine::Component {
public:
    ENGINE_DESCRIBED(level_selection_locking)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    int mission_selected = 0;
    int levels_unlocked = 1;
    std::vector<ObjectRef> unlocked_levels;
    std::vector<ObjectRef> locked_levels;
    int unlocked_limit = 0;

    void activated() override;
};
