/*
 * Assembles the main menu scene: shared objects and music first, then one canvas with the panels,
 * then the ads and motions that attach to them. main_menu_1 is the hub, as the finished panels are
 * stored in its fields and later steps read them back from there. The order of calls therefore
 * matters: a panel has to be built and stored before the step that dereferences it, adds an offer
 * to it or looks up its children by name.
 */
#include "scenes/main_menu/MainMenuScene.h"

#include "ads/can_enable.h"
#include "ads/check.h"
#include "audio/ingame_music.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "menus/ShopPrices.h"
#include "menus/links.h"
#include "menus/main_menu_1.h"
#include "menus/music_sound_on_off.h"
#include "menus/store_selection.h"
#include "scenes/common/CommonObjects.h"
#include "scenes/common/GameLanguages.h"
#include "scenes/common/HouseAds.h"
#include "scenes/common/ItemStore.h"
#include "scenes/common/PanelOpener.h"
#include "scenes/common/RateAndShare.h"
#include "scenes/common/RewardOffers.h"
#include "scenes/common/SceneMusic.h"
#include "scenes/common/UiKit.h"
#include "scenes/main_menu/MenuMotions.h"
#include "scenes/main_menu/MenuPanels.h"
#include "scenes/main_menu/WeaponShopPanels.h"

namespace {

// One count goes to the unlock offer, the shop and the weapon stage, so all three deal with the
// same weapons, numbered from 1 on the stage.
constexpr int weapons_in_shop = 4;
constexpr int coin_gift = 100;

// The menu's march, with its second mood for ingame_music to switch to; ingame_music starts it.
void build_music(engine::Scene& scene) {
    engine::SceneObject& speaker =
        scene_music::speaker(scene, "menu_music", {"menu_theme", 22.857f});
    auto& source = *speaker.get<engine::AudioSource>();
    source.play_when_started = false;
    auto& music = speaker.add<ingame_music>();
    music.clip1 = source.clip;
    music.clip2 = engine::make_clip("menu_theme_2", 25.263f);
    speaker.get<music_sound_on_off>()->victory_sound = engine::make_clip("victory", 4.0f);
}

// The house ads of the menu: the icon ad and the top-new-game button on the main panel, both
// held back with the more-games button until the release date; the privacy button's motion kept
// going while no house interstitial is open; the interstitial over everything.
void house_ad_places(engine::Scene& scene, engine::SceneObject& main) {
    house_ads::icon_ad(main, {-480, 120});
    house_ads::top_new_game_button(main, {480, 100});
    // Found by the name that menu_panels::main_panel gives the button. If the names stop matching,
    // the lookup yields null and the script is left off without a message.
    if (engine::SceneObject* more_games = main.find_child("more_games_button")) {
        more_games->add<can_enable>();
    }
    if (engine::SceneObject* privacy = main.find_child("privacy_button")) privacy->add<check>();
    house_ads::server_calling(scene);
    house_ads::interstitial(scene);
}

}  // namespace

void build_main_menu_scene(engine::Scene& scene) {
    game_languages::manager(scene);
    engine::SceneObject& camera = common_objects::main_camera(scene);
    common_objects::run_settings(scene);
    scene.create_object("links").add<links>();
    rate_and_share::add_share(scene);
    build_music(scene);

    engine::SceneObject& menu_object = scene.create_object("main_menu");
    auto& menu = menu_object.add<main_menu_1>();
    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
    engine::SceneObject& main = menu_panels::main_panel(canvas, menu);
    menu.main_menu_panel = &main;
    menu.setting_menu_panel = &menu_panels::settings(canvas, menu);
    menu.level_selection_panel = &menu_panels::level_selection(canvas, menu);
    menu.languages_panel = &menu_panels::languages(canvas, menu);

    const ShopPrices& prices = shop_prices(menu_object.world());
    engine::SceneObject& not_enough = not_enough_coins_panel(canvas);
    reward_offers::coin_gift(not_enough, canvas, coin_gift);
    reward_offers::weapon_unlock(not_enough, canvas, weapons_in_shop);
    reward_offers::level_unlock(*menu.level_selection_panel, canvas);
    // Built this early because the weapon shop and the item store both take it. It also needs the
    // level selection panel, which must be stored in the menu by now.
    engine::SceneObject& loading =
        common_objects::loading_panel(canvas, {&main, menu.level_selection_panel.get()});
    const WeaponShopPanels shop =
        build_weapon_shop(canvas, prices, {loading, not_enough, main, camera}, weapons_in_shop);
    menu.Weapon_Selection = shop.selection;
    menu.Weapon_Upgrade_panel = shop.upgrade;
    // main_panel adds this opener with only its hide side set; the weapons button has nothing to
    // show until the shop exists and is filled in here.
    main.get<PanelOpener>()->show = shop.selection;

    menu.store_panel = &build_item_store(canvas, prices, false, loading);
    menu.store_panel->get<store_selection>()->not_enough_coinobj = &not_enough;
    // This has to come before add_menu_motions, which reads reward_panel and rate_us_panel from
    // the menu and passes over a null one, leaving that pop-up without its motion.
    menu_panels::prompts(canvas, menu);
    reward_offers::banner_watchdog(canvas);
    house_ad_places(scene, main);
    add_menu_motions(scene, menu, main, shop, weapons_in_shop);
    // Drawn over everything else while a scene loads.
    loading.set_parent(nullptr);
    // Detaching and attaching again moves the panel behind the children added since it was built,
    // which puts it last in drawing order.
    loading.set_parent(&canvas);
    menu.loading_panel = &loading;
}
