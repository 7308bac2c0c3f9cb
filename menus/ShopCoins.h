#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widgets.h"

namespace engine {
class World;
}

// What the weapon shop and the item store share: the coin balance, the prices their labels
// show, and the sound of their buttons.
namespace shop {

// "total_coins", read afresh; 0 when it was never written.
int coins(engine::World& world);
void set_coins(engine::World& world, int coins);

// A price label holds the price in plain decimal digits. Anything else (an empty label,
// "UPGRADED", a negative number) is not a price, and nothing is bought with it.
std::optional<int> price_from_text(const std::string& text);
std::optional<int> price_on(const engine::Ref<engine::Text>& label);

// The sender's description declares the Click it sends to the main camera.
void click(const engine::Component& sender);

// A purchase the balance cannot pay for: the not-enough-coins panel takes the place of the
// panel the purchase was made on and is told to give that panel back when it closes.
// The sender's description declares the set_prev_panel it sends to the panel.
void refuse(const engine::Component& sender, engine::SceneObject& not_enough_panel,
            engine::SceneObject& refusing_panel);

// A successful purchase is heard: "play_buy_sound" or "play_upgrade_sound", asked of the
// interface sound player when the scene has one.
void play_purchase_sound(const engine::Component& sender, const engine::Message<>& sound);

}  // namespace shop
