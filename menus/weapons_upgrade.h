#pragma once

#include <vector>

#include "engine/core/Reflection.h"

// The weapon upgrade panel: the upgrade page of the weapon the selection panel asked for
// (GameManager::weapon_upgrade_no), with a row per statistic.
class weapons_upgrade : public engine::Component {
public:
    ENGINE_DESCRIBED(weapons_upgrade)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    int current_weapon = 0;
    std::vector<ObjectRef> guns;
    ObjectRef weapons_selection_panel;

    void activated() override;

    void activate_weapon(int num);
    void back_pressed();
    void show_total_coins();
};
