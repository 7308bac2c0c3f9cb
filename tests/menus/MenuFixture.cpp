/*
 * Builds a main menu whose neighbours are recorders, so that tests can read which sounds, ads,
 * scenes and addresses the menu asked for. The constructor resets the run-wide statics, installs
 * the address log and builds the scene; no frame is run, so a test can still change the set-up
 * before it calls start(). A revisit builds a second scene in the same world, which keeps the
 * preferences and statics but points the recorder members at new, empty recorders.
 */
#include "MenuFixture.h"

#include <memory>

#include "engine/app/AddressOpener.h"
#include "engine/core/Reflection.h"
#include "engine/scenes/Camera.h"
#include "mission/GameManager.h"
#include "startup/GameManager1.h"

// Lists the operations under their names; a sound method added to the class needs an entry here
// too if it is to be reached by name.
ENGINE_DESCRIBE(MenuSoundLog) {
    t.operation(ENGINE_NAMED(Click))
        .operation(ENGINE_NAMED(LockButton))
        .operation(ENGINE_NAMED(play_back_sound))
        .operation(ENGINE_NAMED(play_btn_pressed));
}

ENGINE_DESCRIBE(AdRequestLog) {}

void AdRequestLog::ShowBanner(BANNERTYPE type) {
    requests.push_back("banner " + std::to_string(static_cast<int>(type)));
}

void AdRequestLog::HideBanner() {
    requests.push_back("hide banner");
}

void AdRequestLog::ShowInterstitial(INTERSTITIALTYPE type, bool DateChecker) {
    // The enum is written as its number and the flag as a word, so type 2 with the flag set gives
    // "interstitial 2 dated".
    requests.push_back("interstitial " + std::to_string(static_cast<int>(type)) +
                       (DateChecker ? " dated" : " undated"));
}

ENGINE_DESCRIBE(LoadingRequestLog) {
    t.operation(ENGINE_NAMED(start_loading));
}

ENGINE_DESCRIBE(ReturningStore) {
    t.operation(ENGINE_NAMED(set_prev_panel)).operation(ENGINE_NAMED(back_pressed));
}

void ReturningStore::back_pressed() {
    // With no panel to return to, the store still closes itself.
    if (prev_panel) prev_panel->set_active(true);
    object().set_active(false);
}

MenuScene::MenuScene(bool with_ads) {
    // Statics outlive a world, so values left by an earlier test have to go before the menu is
    // built.
    engine::reset_run_statics();
    world.set_address_opener(std::make_unique<AddressLog>(opened_addresses));
    build(with_ads);
}

void MenuScene::revisit() {
    // The ads pointer doubles as the record of whether this scene had ads. It is read before
    // build() clears it.
    build(ads != nullptr);
}

void MenuScene::build(bool with_ads) {
    auto& scene = world.create_scene("main_menu");
    auto& camera = scene.create_object("main_camera");
    camera.add<engine::Camera>();
    sounds = &camera.add<MenuSoundLog>();
    // Without this, a rebuild that has no ads would keep pointing at the recorder of the previous
    // scene.
    ads = nullptr;
    if (with_ads) {
        auto& ads_object = scene.create_object("ads");
        ads_object.set_tag("ads_obj");
        ads = &ads_object.add<AdRequestLog>();
    }
    auto& menu_object = scene.create_object("menu");
    menu = &menu_object.add<main_menu_1>();
    // The main panel is the one panel that starts open; the others start closed, so a test that
    // finds one active knows the menu opened it.
    menu->main_menu_panel = &panel("main_menu_panel", true);
    menu->setting_menu_panel = &panel("setting_menu_panel", false);
    menu->level_selection_panel = &panel("level_selection_panel", false);
    menu->Weapon_Selection = &panel("Weapon_Selection", false);
    menu->Weapon_Upgrade_panel = &panel("Weapon_Upgrade_panel", false);
    menu->languages_panel = &panel("languages_panel", false);
    menu->rate_us_panel = &panel("rate_us_panel", false);
    menu->want_to_rate = &panel("want_to_rate", false);
    menu->reward_panel = &panel("reward_panel", false);
    auto& loading_panel = panel("loading_panel", false);
    loading = &loading_panel.add<LoadingRequestLog>();
    menu->loading_panel = &loading_panel;
    auto& store_panel = panel("store_panel", false);
    store_panel.set_tag("store");
    store = &store_panel.add<ReturningStore>();
    menu->store_panel = &store_panel;
}

engine::SceneObject& MenuScene::panel(const std::string& name, bool active) {
    // The object goes into the active scene, so build() relies on the scene it has just created
    // being the active one.
    auto& made = world.active_scene().create_object(name);
    made.set_active(active);
    return made;
}

bool MenuScene::active(const engine::Ref<engine::SceneObject>& panel) const {
    // A reference that is unset counts as inactive, so tests need no null check of their own.
    return panel && panel->active_self();
}
