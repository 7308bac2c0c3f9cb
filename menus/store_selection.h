#pragma once

#include <vector>

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The item store: tabs of med-kit packs, air-strike packs and armour bought with coins. The same
// panel serves the main menu and the mission, where it pauses the game while it is open.
class store_selection : public engine::Component {
public:
    ENGINE_DESCRIBED(store_selection)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    ObjectRef loading_panel;
    // Opened, as the weapon shop opens it, when a pack costs more coins than there are.
    ObjectRef not_enough_coinobj;
    bool is_game_play = false;
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_air_strike_pack = 0;
    std::vector<ObjectRef> highlight_btn;
    std::vector<ObjectRef> active_panel;
    std::vector<ObjectRef> highlight_panel;
    ObjectRef prev_panel;
    ObjectRef prev_panel_for_header;
    int active_panel_no = 0;
    // Says whether the armour vest is worn; a worn vest is not sold again.
    engine::Ref<engine::Text> armour_status;
    static constexpr const char* equipped_text = "EQUIPPED";

    void activated() override;
    void started() override;
    void deactivated() override;

    void set_prev_panel(engine::SceneObject* panel);
    void prev_panel_rec(engine::SceneObject* panel);
    void panel_active_click(int no);
    void button_active_click(int no);
    void buy_medic_pack(engine::SceneObject* obj_clicked);
    void buy_air_strike_pack(engine::SceneObject* obj_clicked);
    void buy_armour_pack(engine::SceneObject* obj_clicked);
    void play_btn_pressed();
    void back_pressed();
    void get_count_of_items();

private:
    void show_opening_tab();
    void pause_mission();
    // Spends the pack's price from the balance read now; false when it is not affordable.
    bool pay_for(const engine::SceneObject* obj_clicked, int& items_in_pack);
    void refuse_purchase(const engine::SceneObject* obj_clicked);
    void buy_pack(engine::SceneObject* obj_clicked, const saved::Fixed<int>& count, int count_held);
    bool armour_equipped() const;
    bool mission_is_decided() const;
    void leave_store_for_loading();
};
