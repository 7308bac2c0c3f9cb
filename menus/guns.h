#pragma once

#include <string>

#include "engine/core/Reflection.h"

// One weapon page of the shop: shows the owned face or the locked face (with its buy button)
// of weapon `this_weapon_no`, as the save says, every time the page is shown.
class guns : public engine::Component {
public:
    ENGINE_DESCRIBED(guns)

    int this_weapon_no = 1;
    engine::Ref<engine::SceneObject> locked_obj;
    engine::Ref<engine::SceneObject> unlocked_obj;
    std::string weapon_string;

    void created() override;
    void activated() override;
};
