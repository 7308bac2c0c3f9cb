#pragma once

#include <string>
#include <vector>

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// A clip-size row drawn as blips, one per level: shows the stored level, and the price of the
// next one while the row is not finished.
class clip_size_controller : public engine::Component {
public:
    ENGINE_DESCRIBED(clip_size_controller)

    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    engine::Ref<engine::Text> upgrade_price_text;
    engine::Ref<engine::SceneObject> upgrade_btn;
    // Element L lights for level L; element 0 is none.
    std::vector<engine::Ref<engine::SceneObject>> blips;
    std::vector<int> upgrade_prices;
    // Only the weapon number as text; the entry is always the "clipsize" one.
    std::string weapon_name;

    void created() override;
    void activated() override;

private:
    saved::Composed<int> saved_level() const;
};
