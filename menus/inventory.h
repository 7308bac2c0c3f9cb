#pragma once

#include <string>
#include <vector>

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// One upgrade row of a weapon's upgrade page: the level bar of one statistic ("damage",
// "clipsize" or "zoom"), the price of the next level and the button that buys it.
class inventory : public engine::Component {
public:
    ENGINE_DESCRIBED(inventory)

    // Shown, translated, once every upgrade is bought; the language files carry it as a key.
    static constexpr const char* upgraded_text = "UPGRADED";

    std::string inventory_name;
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    engine::Ref<engine::Text> upgrade_price_text;
    engine::Ref<engine::SceneObject> upgrade_btn;
    engine::Ref<engine::SceneObject> not_enough_coinobj;
    engine::Ref<engine::Image> bar_image;
    // The price of reaching level L is element L.
    std::vector<int> upgrade_prices;
    std::string weapon_name;
    int next_invent_no = 0;

    void created() override;
    void activated() override;

    void upgrade_pressed();
    void fill_bar();
    void set_player_prefs();
    void show_total_coins();

private:
    saved::Composed<int> saved_level() const;
    void show_next_price(int level);
    void show_finished();
    void pay_and_raise(int level, int price);
    void refuse_upgrade();
};
