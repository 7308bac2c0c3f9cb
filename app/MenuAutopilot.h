#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScreenHands.h"
#include "contracts/SavedGame.h"
#include "menus/ShopPrices.h"

namespace app {

// Plays the main menu as a person would: picks a language on the first run, keeps a few med kits
// and air strikes in stock, spends what is left on the next weapon when it can afford one, and
// starts the highest unlocked level.
class MenuAutopilot {
public:
    MenuAutopilot(engine::World& world, ScreenHands& hands);

    // Taps the next step; answers a line for each purchase it starts ("buying weapon 3 for 800
    // of 1234 coins", "buying 1 med kit for 50 of 1234 coins with 2 held") and for each that
    // went through ("bought weapon 3 for 800 coins").
    std::vector<std::string> look();

private:
    // A consumable the autopilot keeps in stock: its store tab and its saved count.
    struct Item {
        const char* tab;
        saved::Fixed<int> count;
        const char* one;
        const char* many;
        int wanted;
        const std::vector<ShopPack>* packs;
    };

    void choose_errand();
    const Item* item_to_stock_up() const;
    void shop_for_weapon(std::vector<std::string>& events);
    void shop_for_item(std::vector<std::string>& events);
    // The purchase about to be made, told once per errand, so that whoever reads the lines
    // knows what the save must hold if the game stops before it says the purchase went through.
    void announce(std::vector<std::string>& events, const std::string& what, int price);
    int coins() const;
    int next_weapon_to_buy() const;

    engine::World& world_;
    ScreenHands& hands_;
    ShopPrices prices_;
    std::vector<Item> items_;
    enum class Errand { none, weapon, item } errand_ = Errand::none;
    int weapon_ = 0;
    const Item* item_ = nullptr;
    int coins_before_ = 0;
    int count_before_ = 0;
    bool announced_ = false;
};

}  // namespace app
