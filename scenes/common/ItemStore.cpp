/*
 * Builds the store panel in one pass and returns it hidden, for the caller to show. A small table
 * with one row per tab drives the build: each row yields a tab button, a highlight bar and a
 * content page holding its packs. The bars and pages go into the store component's lists in row
 * order, and each tab button passes that same row index, so the three must stay in step. A pack
 * button carries its amount and price in a purchase_meta and, when pressed, hands its own object
 * to the buy operation of its row.
 */
#include "scenes/common/ItemStore.h"

#include <string>
#include <vector>

#include "contracts/GameTags.h"
#include "engine/ui/Widgets.h"
#include "menus/ShopPrices.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "mission/ArmourVest.h"
#include "scenes/common/ShopWidgets.h"
#include "scenes/common/UiKit.h"

namespace {

using engine::SceneObject;

// One row of the build table. `name` becomes the prefix of object names, as in "medic_tab" and
// "medic_packs", and `packs` points into the caller's prices, so a row must not outlive the build.
struct Tab {
    const char* name;
    const char* title;
    const char* picture;
    void (store_selection::*buy)(engine::SceneObject* obj_clicked);
    const std::vector<ShopPack>* packs;
};

void add_pack(SceneObject& tab, store_selection& store, const Tab& kind, const ShopPack& pack,
              std::size_t index) {
    // Columns stand 300 units apart: index 0 lands at x = -300, 1 at 0 and 2 at 300. Three fill
    // the row, since a fourth at 600 would reach x = 710 with its 220-wide button, past the canvas
    // edge at 640.
    const float x = -300.0f + 300.0f * static_cast<float>(index);
    const std::string name = std::string(kind.name) + "_pack_" + std::to_string(index + 1);
    ui_kit::picture(tab, name + "_picture", kind.picture, {x - 45, 60}, {72, 72});
    ui_kit::readout(tab, name + "_size", "x" + std::to_string(pack.number_of_items), {x + 45, 60},
                    {100, 40}, 34);
    engine::Button& buy = ui_kit::button(tab, name, "", {x, -40}, {220, 80});
    // The argument is the button's own object, the one that receives the purchase_meta just below.
    buy.on_click.bind(store, kind.buy, &buy.object());
    auto& tag = buy.object().add<purchase_meta>();
    tag.number_of_items = pack.number_of_items;
    tag.price = pack.price;
    // Relies on ui_kit::button naming its text child "label"; the text starts empty.
    tag.text_label = buy.object().find_child("label")->get<engine::Text>();
}

// What the vest gives, and whether it is already worn.
void describe_armour(SceneObject& page, store_selection& store) {
    ui_kit::text(page, "armour_description",
                 "ARMOUR VEST: absorbs " + std::to_string(ArmourVest::vest_points) +
                     " damage in every mission",
                 {0, -110}, {800, 36}, 26);
    store.armour_status = &ui_kit::text(page, "armour_status", "", {0, -145}, {300, 36}, 26);
}

}  // namespace

SceneObject& build_item_store(SceneObject& canvas, const ShopPrices& prices, bool in_mission,
                              SceneObject& loading_panel) {
    SceneObject& panel = ui_kit::panel(canvas, "store_panel", {0.04f, 0.05f, 0.06f, 0.97f});
    panel.set_tag(tags::store);
    auto& store = panel.add<store_selection>();
    store.is_game_play = in_mission;
    store.loading_panel = &loading_panel;
    ui_kit::text(panel, "title", "STORE", {0, 300}, {400, 60}, 48);
    shop_widgets::display(panel, "store_coins", value_type::coins, {480, 300});

    const Tab tabs[] = {
        {"medic", "MED KITS", "med_kit", &store_selection::buy_medic_pack, &prices.medic_packs},
        {"air_strike", "AIR STRIKES", "air_strike", &store_selection::buy_air_strike_pack,
         &prices.air_strike_packs},
        {"armour", "ARMOUR", "armour", &store_selection::buy_armour_pack, &prices.armour_packs}};
    // The 3 matches the rows of `tabs`. `i` sets the column (-300, 0, 300), is the argument of the
    // tab's click and equals the position of the row's entries in highlight_btn and active_panel.
    for (int i = 0; i < 3; ++i) {
        const Tab& kind = tabs[i];
        engine::Button& tab_button =
            ui_kit::button(panel, std::string(kind.name) + "_tab", kind.title,
                           {-300.0f + 300.0f * static_cast<float>(i), 200}, {260, 70}, store,
                           &store_selection::panel_active_click, i);
        SceneObject& highlight =
            ui_kit::image(tab_button.object(), "highlight", {0, -40}, {260, 8}, {1, 0.8f, 0.2f, 1})
                .object();
        store.highlight_btn.push_back(&highlight);
        SceneObject& content =
            ui_kit::panel(panel, std::string(kind.name) + "_packs", engine::colors::clear);
        // The page fills the whole panel, so as a touch target its clear image would catch touches
        // meant for the tab buttons.
        content.get<engine::Image>()->touch_target = false;
        // The header belongs to its tab's page, so it changes with the tab.
        ui_kit::text(content, std::string(kind.name) + "_header", kind.title, {0, 130}, {500, 40});
        for (std::size_t p = 0; p < kind.packs->size(); ++p)
            add_pack(content, store, kind, (*kind.packs)[p], p);
        store.active_panel.push_back(&content);
    }
    // The last page is the armour one only because armour is the last row of `tabs`; another row
    // after it would take the description.
    describe_armour(*store.active_panel.back(), store);
    shop_widgets::display(panel, "store_medic_count", value_type::medic, {-420, -200});
    shop_widgets::display(panel, "store_air_strike_count", value_type::airstrike, {-180, -200});
    ui_kit::button(panel, "back_button", "BACK", {-220, -270}, {240, 80}, store,
                   &store_selection::back_pressed);
    ui_kit::button(panel, "play_button", "PLAY", {220, -270}, {240, 80}, store,
                   &store_selection::play_btn_pressed);
    panel.set_active(false);
    return panel;
}
