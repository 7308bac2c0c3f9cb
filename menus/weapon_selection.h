#pragma once

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The weapon shop's selection panel: one weapon page on screen at a time, paged with next and
// previous, a locked weapon bought with coins, the upgrade page opened, and the mission started
// with the weapon on screen. Element N of the page arrays belongs to weapon N; element 0 is none.
class weapon_selection : public engine::Component {
public:
    ENGINE_DESCRIBED(weapon_selection)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    int total_weapons = 4;
    int current_weapon = 0;
    std::vector<ObjectRef> guns;
    std::vector<ObjectRef> guns_activated_blip;
    ObjectRef not_enough_coinobj;
    ObjectRef loading_panel;
    ObjectRef back_panel;
    ObjectRef upgrade_panel;
    // Hides the debug screen's buttons when set.
    static bool is_weapon_selection;
    static void reset_run();

    void created() override;
    void activated() override;

    void next_weapon_btn_click();
    void next_weapon_btn_click(int wep_no);
    void prev_weapon_btn_click();
    // The button passes the page's price label; what is charged is the shop's price.
    void buy_weapon(engine::Ref<engine::Text> coins_req);
    void next_pressed();
    void back_pressed();
    void upgrade_btn_pressed(int num);
    void activate_weapon();
    void set_game_data_values();
    void disable_all();
    void show_total_coins();

private:
    // Buttons reach both paging operations under one name: without a number it pages forward.
    void paging_button(int wep_no);
    void show_page(int weapon, bool shown);
    void turn_to(int weapon);
    void pay_and_own(int price);
    void refuse_purchase();
    int last_page() const;
};
