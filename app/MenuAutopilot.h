#pragma once

#include <optional>

#include <string>
#include <vector>

#include "app/CareerShopping.h"
#include "app/ScreenHands.h"
#include "contracts/SavedGame.h"
#include "menus/ShopPrices.h"

namespace app {

// Plays the main menu as a person would: picks a language on the first run, spends its coins by
// the rule of CareerShopping (a small stock of med kits and air strikes, then whatever adds most
// to its fighting for the coins: an upgrade of the weapon it fights with, a weapon or the armour
// vest), saving up when the wish costs more than it holds, and starts the highest unlocked
// level, or an easier one to earn coins when it has neither a med kit nor the coins for one.
class MenuAutopilot {
public:
    MenuAutopilot(engine::World& world, ScreenHands& hands);

    // Taps the next step; answers a line for each purchase it starts ("buying weapon 3 for 800
    // of 1234 coins") and each that went through ("bought weapon 3 for 800 coins"), and one as
    // each mission is chosen with the coins held and what they are being saved for.
    std::vector<std::string> look();

private:
    void choose_errand();
    void choose_level(std::vector<std::string>& events);
    int level_to_play() const;
    void shop_for_weapon(std::vector<std::string>& events);
    void shop_for_upgrade(std::vector<std::string>& events);
    void shop_for_item(std::vector<std::string>& events);
    bool errand_done() const;
    void report_done(std::vector<std::string>& events);
    std::optional<ShopPack> first_pack() const;
    void announce(std::vector<std::string>& events);
    int coins() const;
    int stock_count() const;

    engine::World& world_;
    ScreenHands& hands_;
    ShopPrices prices_;
    FightingValue value_;
    Purchase errand_;
    int coins_before_ = 0;
    int count_before_ = 0;
    bool announced_ = false;
};

}  // namespace app
