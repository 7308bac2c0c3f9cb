#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScreenHands.h"
#include "menus/ShopPrices.h"

namespace app {

// Plays the main menu as a person would: picks a language on the first run, spends coins on the
// next weapon or a med kit when it can afford one, and starts the highest unlocked level.
class MenuAutopilot {
public:
    MenuAutopilot(engine::World& world, ScreenHands& hands);

    // Taps the next step; answers a line for each purchase that went through.
    std::vector<std::string> look();

private:
    enum class Errand { none, weapon, med_kit };

    void choose_errand();
    void shop_for_weapon(std::vector<std::string>& events);
    void shop_for_med_kit(std::vector<std::string>& events);
    int coins() const;
    int next_weapon_to_buy() const;
    int med_kit_price() const;

    engine::World& world_;
    ScreenHands& hands_;
    ShopPrices prices_;
    Errand errand_ = Errand::none;
    int weapon_ = 0;
    int coins_before_ = 0;
    int kits_before_ = 0;
};

}  // namespace app
