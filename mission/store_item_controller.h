#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/scenes/Template.h"

class InGameGUI;

// The mission's consumables: mirrors the stored med-kit, air-strike and shield counts, spends
// them, calls in the air strike and pushes the counts to the HUD.
class store_item_controller : public engine::Component {
public:
    ENGINE_DESCRIBED(store_item_controller)

    engine::Ref<engine::SceneObject> player;
    engine::Ref<InGameGUI> gui_script;
    int air_strike_count = 0;
    int medic_pack_count = 0;
    int shield_count = 0;
    // The aircraft of an air strike; the kit's jet unless the scene gives another.
    engine::Template jet;

    store_item_controller();

    void created() override;
    void started() override;

    void calculate_variable_values();
    void set_gui_values();
    void bombard_enemies();
    void consume_air_strike();
    void use_medic_kit();

    // Where the aircraft appears, relative to the point it bombs.
    static constexpr float jet_offset_x = -10.0f;
    static constexpr float jet_offset_y = -2.0f;

private:
    glm::vec3 target_point() const;
};
