/*
 * Handles the med-kit and air-strike buttons and their counters. set_items_gui_values stores and
 * shows the stock; a press then either asks the store_item_controller to use an item or, with none
 * left, opens the store over the play panel.
 */
#include <algorithm>
#include <charconv>
#include <string>

#include "ads/AdPlacements.h"
#include "engine/core/World.h"
#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"
#include "mission/store_item_controller.h"
#include "startup/PanelReturn.h"
#include "startup/SavedGame.h"
#include "startup/UiSound.h"

using engine::set_active;
using hud::show_text;

namespace {

// The med kit is kept for when the player is hurt: at this health or more it is not used.
constexpr int medic_kit_health_gate = 80;

// The health the readout shows; the HUD's own figure when the readout holds no number.
int shown_health(const engine::Ref<engine::Text>& readout, int fallback) {
    if (!readout) return fallback;
    const std::string& text = readout->text;
    int health = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), health);
    // The whole text must be a number: "75" gives 75, while "75%" or an empty text gives the
    // fallback.
    return error == std::errc{} && end == text.data() + text.size() ? health : fallback;
}

}  // namespace

void InGameGUI::set_items_gui_values(int air_strike_value, int medic_pack_value,
                                     int /*shield_count_value*/) {
    total_air_strikes = air_strike_value;
    total_medic_packs = medic_pack_value;
    show_text(air_strike_count, std::to_string(total_air_strikes));
    show_text(medi_kit_count, std::to_string(total_medic_packs));
}

void InGameGUI::air_strike_pressed() {
    if (total_air_strikes <= 0) {
        open_store_over_play();
        return;
    }
    // The strike is left to the controller; total_air_strikes is not lowered in this method.
    if (store_item_controller* controller = store_controller.get()) {
        controller->bombard_enemies();
    }
    play_ui_sound(*this, ui_sounds::play_request_air_strike, engine::Delivery::optional);
}

void InGameGUI::medi_kit_pressed() {
    // Health is tested before stock, so at 80 or more a press does nothing, even with no kits
    // left. At 79 with no kits it opens the store.
    if (shown_health(health_value_count, player_health) >= medic_kit_health_gate) return;
    if (total_medic_packs <= 0) {
        open_store_over_play();
        return;
    }
    if (store_item_controller* controller = store_controller.get()) {
        controller->use_medic_kit();
    }
}

void InGameGUI::open_store_over_play() {
    set_active(store_panel, true);
    // Tells the store which panel it was opened from, here the play panel.
    send(store_panel.get(), panel_return::set_prev_panel, ingame_penel.get());
    set_active(ingame_penel, false);
    Show_Banner(BANNERTYPE::SimpleBanner);
}

void InGameGUI::refresh_values() {
    if (store_item_controller* controller = store_controller.get()) {
        controller->calculate_variable_values();
    }
}

void InGameGUI::check_for_rockets() {
    auto& prefs = world().prefs();
    // Lowers the saved missiles to those remaining but never raises them: 5 saved with 3 remaining
    // becomes 3, and 2 saved stays 2.
    saved::saved_missiles.set(prefs, std::min(saved::saved_missiles.get(prefs), rocket_remaining));
}
