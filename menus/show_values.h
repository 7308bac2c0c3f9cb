#pragma once

#include "contracts/CounterDisplays.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace engine {
class World;
}

enum class value_type { coins = 0, stars = 1, medic = 2, airstrike = 3 };

// A coin, star or item-count display. Whatever changes coins or item counts refreshes every
// display in the scene with refresh_all.
class show_values : public engine::Component, public CounterDisplay {
public:
    ENGINE_DESCRIBED(show_values)

    // Scenes and the console know it as "type"; the engine keeps type() for reflection.
    value_type shown_type = value_type::coins;
    int coins_count = 0;
    int medic = 0;
    int airstrike = 0;
    engine::Ref<engine::Text> text;
    int total_str = 0;

    void created() override;
    void activated() override;
    void started() override;

    void show() override;
    // False when the star strings are too short to give a total.
    bool cal_stars();

    // Calls show() on every display of the open scenes.
    static void refresh_all(engine::World& world);

private:
    void read_counts();
};
