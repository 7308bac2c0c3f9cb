/*
 * Builds a scene for trying out the weapon shop and two older store screens, all reached through
 * one test_weapon_selection component. The shop is given the loading panel, the coins panel, the
 * backdrop and the camera, so those are made first. The older screens are objects of the scene
 * itself, not children of the canvas.
 */
#include "scenes/weapon_debug/WeaponDebugScene.h"

#include "engine/core/World.h"
#include "menus/ShopPrices.h"
#include "menus/store.h"
#include "menus/store1.h"
#include "menus/test_weapon_selection.h"
#include "scenes/common/CommonObjects.h"
#include "scenes/common/UiKit.h"
#include "scenes/main_menu/WeaponShopPanels.h"

namespace {

// Closed until its debug button opens it; it draws itself over the whole scene.
template <class Screen>
engine::SceneObject& older_store_screen(engine::Scene& scene, const char* name) {
    engine::SceneObject& screen = scene.create_object(name);
    screen.add<Screen>();
    screen.set_active(false);
    return screen;
}

}  // namespace

void build_weapon_debug_scene(engine::Scene& scene) {
    engine::SceneObject& camera = common_objects::main_camera(scene);
    common_objects::run_settings(scene);
    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
    engine::SceneObject& backdrop = ui_kit::panel(canvas, "backdrop", {0.1f, 0.1f, 0.12f, 1});
    engine::SceneObject& not_enough = not_enough_coins_panel(canvas);
    engine::SceneObject& loading = common_objects::loading_panel(canvas, {});
    const ShopPrices& prices = shop_prices(canvas.world());
    const WeaponShopPanels shop =
        build_weapon_shop(canvas, prices, {loading, not_enough, backdrop, camera}, 4);
    auto& debug = scene.create_object("test_weapon_selection").add<test_weapon_selection>();
    debug.weapon_sel_menu = shop.selection;
    // Screen appears in none of the function's parameters, so it can't be deduced and has to be
    // spelled out in each call.
    debug.store_screen = &older_store_screen<store>(scene, "store");
    debug.store1_screen = &older_store_screen<store1>(scene, "store1");
}
