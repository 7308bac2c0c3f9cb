/*
 * Holds the small steps that shop screens build a purchase from: reading and writing the balance,
 * turning a label into a price, and swapping panels when coins run short. The balance is not
 * cached here, so each call goes to the saved preferences.
 */
#include "menus/ShopCoins.h"

#include <charconv>

#include "contracts/PanelReturn.h"
#include "contracts/SavedGame.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"

namespace shop {

int coins(engine::World& world) {
    return saved::total_coins.get(world.prefs());
}

void set_coins(engine::World& world, int coins) {
    saved::total_coins.set(world.prefs(), coins);
}

// The number must use up the whole text: "120" gives 120, while "12a", " 12" and "+12" give
// nothing, as does a number too large for an int. "-5" parses and is then refused by its sign.
std::optional<int> price_from_text(const std::string& text) {
    int price = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, price);
    if (text.empty() || error != std::errc{} || stop != end || price < 0) return std::nullopt;
    return price;
}

std::optional<int> price_on(const engine::Ref<engine::Text>& label) {
    if (!label) return std::nullopt;
    return price_from_text(label->text);
}

void click(const engine::Component& sender) {
    play_ui_sound(sender, ui_sounds::Click);
}

void refuse(const engine::Component& sender, engine::SceneObject& not_enough_panel,
            engine::SceneObject& refusing_panel) {
    // The new panel is shown before the old one is hidden, and learns in between which panel to
    // give back.
    not_enough_panel.set_active(true);
    sender.send(&not_enough_panel, panel_return::set_prev_panel, &refusing_panel);
    refusing_panel.set_active(false);
}

void play_purchase_sound(const engine::Component& sender, const engine::Message<>& sound) {
    play_ui_sound(sender, sound, engine::Delivery::optional);
}

}  // namespace shop
