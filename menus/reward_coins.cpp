/*
 * Swaps the reward pop-up with the menu panel beneath it. Activation looks up the ads object,
 * hides the listed panels that are showing and remembers one; OK brings that panel back and then
 * chooses the banner. A message can also set the remembered panel from outside.
 */
#include "menus/reward_coins.h"

#include <array>

#include "ads/AdRequests.h"
#include "contracts/PanelReturn.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "menus/ShopCoins.h"

ENGINE_DESCRIBE(reward_coins) {
    t.field(ENGINE_NAMED(main_menu_panel))
        .field(ENGINE_NAMED(setting_menu_panel))
        .field(ENGINE_NAMED(level_selection_panel))
        .field(ENGINE_NAMED(character_Selection))
        .field(ENGINE_NAMED(prev_panel))
        .field(ENGINE_NAMED(ads_obj))
        .receives(panel_return::set_prev_panel, &reward_coins::set_prev_panel)
        .operation(ENGINE_NAMED(ok_pressed))
        .operation(ENGINE_NAMED(Show_Banner))
        .operation(ENGINE_NAMED(Hide_Banner))
        .sends(ui_sounds::Click, engine::to_main_camera);
}

namespace {

bool is_showing(const engine::Ref<engine::SceneObject>& panel) {
    return panel && panel->active_in_hierarchy();
}

}  // namespace

void reward_coins::activated() {
    ads_obj = find_ads_object(world());
    const std::array<ObjectRef, 4> covered = {main_menu_panel, setting_menu_panel,
                                              level_selection_panel, character_Selection};
    for (const ObjectRef& panel : covered) {
        if (!is_showing(panel)) continue;
        // If several panels show at once, the last one in the array is the one remembered.
        prev_panel = panel;
        panel->set_active(false);
    }
    Hide_Banner();
}

void reward_coins::set_prev_panel(engine::SceneObject* panel) {
    prev_panel = panel;
}

void reward_coins::ok_pressed() {
    object().set_active(false);
    if (prev_panel) prev_panel->set_active(true);
    // Has to follow the restoring above, because it tests what is on screen now: the banner
    // appears when level selection is back without the main menu.
    if (is_showing(main_menu_panel) || !is_showing(level_selection_panel)) {
        Hide_Banner();
    } else {
        Show_Banner(BANNERTYPE::LevelSelectionBanner);
    }
    shop::click(*this);
}

void reward_coins::Show_Banner(BANNERTYPE type) {
    ad_requests::show_banner(ads_obj, type);
}

void reward_coins::Hide_Banner() {
    ad_requests::hide_banner(ads_obj);
}
