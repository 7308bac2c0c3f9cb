/*
 * Keeps the mission's item counts in step between three places: the saved preferences, this
 * component's fields and the HUD. At start the saved numbers are read into the fields and pushed
 * to the HUD. Spending an air strike or a medic kit lowers the field, writes it back to the
 * preferences and refreshes the HUD, in that order. Both paths stop at zero, so neither can drive
 * a count negative. The shield count is only read and displayed here.
 */
#include "mission/store_item_controller.h"

#include <array>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "contracts/GameTags.h"
#include "contracts/SavedGame.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "engine/scenes/Camera.h"
#include "kit/AirStrikeJet.h"
#include "kit/PlayerHealth.h"
#include "kit/Templates.h"
#include "mission/InGameGUI.h"
#include "mission/KitNames.h"

ENGINE_DESCRIBE(store_item_controller) {
    t.field(ENGINE_NAMED(player))
        .field(ENGINE_NAMED(gui_script))
        .field(ENGINE_NAMED(air_strike_count))
        .field(ENGINE_NAMED(medic_pack_count))
        .field(ENGINE_NAMED(shield_count))
        .operation(ENGINE_NAMED(calculate_variable_values))
        .operation(ENGINE_NAMED(set_gui_values))
        .operation(ENGINE_NAMED(bombard_enemies))
        .operation(ENGINE_NAMED(consume_air_strike))
        .operation(ENGINE_NAMED(use_medic_kit))
        .sends(ui_sounds::play_medic_sound, engine::to_main_camera)
        .sends(kit::player_messages::use_medic_kit, ENGINE_NAMED(player));
}

store_item_controller::store_item_controller() : jet(kit::air_strike_jet_template(kit_names())) {}

void store_item_controller::created() {
    // Counts a mission starts with when the first-run defaults were never written.
    auto& prefs = world().prefs();
    saved::air_strike_count.write_when_absent(prefs, 1);
    saved::medic_pack_count.write_when_absent(prefs, 1);
    saved::shield_count.write_when_absent(prefs);
}

void store_item_controller::started() {
    // Runs before the HUD is looked up, so unless the scene already set gui_script this only fills
    // the fields; the set_gui_values call after the lookup is what first shows them.
    calculate_variable_values();
    if (engine::SceneObject* hud = world().find_with_tag(tags::ingamegui)) {
        gui_script = hud->get<InGameGUI>();
    }
    set_gui_values();
    if (engine::SceneObject* found = world().find_with_tag(tags::Player)) player = found;
}

void store_item_controller::calculate_variable_values() {
    const auto& prefs = world().prefs();
    air_strike_count = saved::air_strike_count.get(prefs);
    medic_pack_count = saved::medic_pack_count.get(prefs);
    shield_count = saved::shield_count.get(prefs);
    // On calls made after the HUD is known, the reread counts appear at once.
    if (gui_script) set_gui_values();
}

void store_item_controller::set_gui_values() {
    if (gui_script)
        gui_script->set_items_gui_values(air_strike_count, medic_pack_count, shield_count);
}

// Looks the player up by tag on every call and does not use the player field; falls back to the
// main camera's position, then to the world origin.
glm::vec3 store_item_controller::target_point() const {
    if (engine::SceneObject* found = world().find_with_tag(tags::Player)) {
        return found->transform().position();
    }
    if (engine::Camera* camera = world().main_camera()) {
        return camera->object().transform().position();
    }
    return glm::vec3(0.0f);
}

void store_item_controller::bombard_enemies() {
    if (air_strike_count <= 0) return;
    if (!jet.build) {
        world().log().debug("no aircraft is set for the air strike");
        return;
    }
    const glm::vec3 target = target_point();
    const glm::vec3 start = target + glm::vec3(jet_offset_x, jet_offset_y, 0.0f);
    // The start is offset by (-10, -2, 0), so the direction has a length of about 10.2 and
    // normalizes to roughly (0.98, 0.20, 0). It is neither zero nor parallel to the up vector,
    // which normalize and quatLookAt both depend on; keep that true when changing the offsets.
    const glm::quat facing_target =
        glm::quatLookAt(glm::normalize(target - start), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::SceneObject& aircraft = world().instantiate(jet, start, facing_target);
    if (auto* strike = aircraft.get<kit::AirStrikeJet>()) strike->set_target(target);
    // Spent last, so a strike refused for want of an aircraft template costs nothing.
    consume_air_strike();
}

// Has its own zero check because it is also an operation that can be called by name, without
// bombard_enemies checking first.
void store_item_controller::consume_air_strike() {
    if (air_strike_count > 0) {
        --air_strike_count;
        saved::air_strike_count.set(world().prefs(), air_strike_count);
    }
    set_gui_values();
}

void store_item_controller::use_medic_kit() {
    if (!player || medic_pack_count <= 0) return;
    // The heal message demands a receiver on the player, while the sound may go unheard.
    send(player.get(), kit::player_messages::use_medic_kit, engine::Delivery::receiver_required);
    play_ui_sound(*this, ui_sounds::play_medic_sound, engine::Delivery::optional);
    --medic_pack_count;
    saved::medic_pack_count.set(world().prefs(), medic_pack_count);
    set_gui_values();
}
