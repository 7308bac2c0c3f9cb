/*
 * Puts the weapon shop in a scene of its own. The camera and the panels are made first because
 * build_weapon_shop takes them as arguments, and the selection page it returns goes to a
 * test_weapon_selection component.
 */
#include "scenes/weapon_debug/WeaponDebugScene.h"

#include "engine/core/World.h"
#include "menus/ShopPrices.h"
#include "menus/test_weapon_selection.h"
#include "scenes/common/CommonObjects.h"
#include "scenes/common/UiKit.h"
#include "scenes/main_menu/WeaponShopPanels.h"

void build_weapon_debug_scene(engine::Scene& scene) {
    engine::SceneObject& camera = common_objects::main_camera(scene);
    common_objects::run_settings(scene);
    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
    engine::SceneObject& backdrop = ui_kit::panel(canvas, "backdrop", {0.1f, 0.1f, 0.12f, 1});
    engine::SceneObject& not_enough = not_enough_coins_panel(canvas);
    engine::SceneObject& loading = common_objects::loading_panel(canvas, {});
    const ShopPrices& prices = shop_prices(canvas.world());
    // The braced list is filled by position: loading panel, coins panel, backdrop, then camera.
    const WeaponShopPanels shop =
        build_weapon_shop(canvas, prices, {loading, not_enough, backdrop, camera}, 4);
    scene.create_object("test_weapon_selection").add<test_weapon_selection>().weapon_sel_menu =
        shop.selection;
}
