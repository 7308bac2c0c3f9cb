#pragma once

#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// A read-only level bar of one weapon statistic, filled to the stored level × 0.2.
class bar_fill : public engine::Component {
public:
    ENGINE_DESCRIBED(bar_fill)

    std::string inventory_name;
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    engine::Ref<engine::Image> bar_image;
    std::string weapon_name;

    void created() override;
    void activated() override;

private:
    saved::Composed<int> saved_level() const;
};
