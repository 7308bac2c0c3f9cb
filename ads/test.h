#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The zoom label of the weapon shop: ten times the selected weapon's zoom level, then "X".
class test : public engine::Component {
public:
    ENGINE_DESCRIBED(test)

    engine::Ref<engine::Text> zoom_level_text;

    void started() override;
    void onlick_more_games();
    void open_more_games1();
};
