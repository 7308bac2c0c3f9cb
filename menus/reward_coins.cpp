#include "menus/reward_coins.h"

#include <array>

#include "ads/AdPlacements.h"
#include "engine/core/World.h"
#include "menus/ShopCoins.h"

ENGINE_DESCRIBE(reward_coins) {
    t.field("main_menu_panel", &reward_coins::main_menu_panel)
        .field("setting_menu_panel", &reward_coins::setting_menu_panel)
        .field("level_selection_panel", &reward_coins::level_selection_panel)
        .field("character_Selection", &reward_coins::character_Selection)
        .field("prev_panel", &reward_coins::prev_panel)
        .field("ads_obj", &reward_coins::ads_obj)
        .operation("set_prev_panel", &reward_coins::set_prev_panel)
        .operation("ok_pressed", &reward_coins::ok_pressed)
        .operation("Show_Banner", &reward_coins::Show_Banner)
        .operation("Hide_Banner", &reward_coins::Hide_Banner);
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
    if (is_showing(main_menu_panel) || !is_showing(level_selection_panel)) {
        Hide_Banner();
    } else {
        Show_Banner(BANNERTYPE::LevelSelectionBanner);
    }
    shop::click(world());
}

void reward_coins::Show_Banner(BANNERTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowBanner(type);
}

void reward_coins::Hide_Banner() {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->HideBanner();
}
