/*
 * Assembles the opening scene around one preloadingscene component, which ends up holding the ads
 * object, the consent dialog, the loading panel and the date checker. References run both ways:
 * the consent buttons call back into that component, and the loading bar's fake_loading points to
 * it. It is therefore created before the widgets that need it. The dialog and the loading panel
 * are both built inactive and stay hidden until something activates them.
 */
#include "scenes/preloading/PreloadingScene.h"

#include "ads/AdManager.h"
#include "ads/AdsDeployment.h"
#include "ads/Ads_Count_Analytics.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/VantixAds.h"
#include "ads/read_date.h"
#include "engine/ui/Widgets.h"
#include "scenes/common/CommonObjects.h"
#include "scenes/common/GameLanguages.h"
#include "scenes/common/UiKit.h"
#include "services/VideoAdScreen.h"
#include "startup/fake_loading.h"
#include "startup/preloadingscene.h"

namespace {

// Both buttons call yes_consent, whatever its name suggests; the answer is the last argument, true
// for agreeing and false for declining. Swapping the two would record the opposite choice.
engine::SceneObject& consent_dialog(engine::SceneObject& canvas, preloadingscene& starter) {
    engine::SceneObject& dialog = ui_kit::panel(canvas, "dialog", {0.02f, 0.03f, 0.05f, 0.95f});
    ui_kit::text(dialog, "consent_title", "Your privacy", {0, 170}, {900, 60}, 44);
    ui_kit::text(dialog, "consent_question",
                 "We show ads to keep Tamberlo free. May our ad partner use your data to show "
                 "ads that suit you?",
                 {0, 60}, {900, 120});
    ui_kit::button(dialog, "agree_button", "AGREE", {-180, -120}, {300, 90}, starter,
                   &preloadingscene::yes_consent, true);
    ui_kit::button(dialog, "decline_button", "NO, THANKS", {180, -120}, {300, 90}, starter,
                   &preloadingscene::yes_consent, false);
    dialog.set_active(false);
    return dialog;
}

engine::SceneObject& timed_loading_panel(engine::SceneObject& canvas, preloadingscene& starter) {
    engine::SceneObject& panel = common_objects::loading_screen(canvas);
    // The backing and the bar share one position and size, 800 by 24 at y -180, so a change to one
    // has to be made to the other.
    ui_kit::image(panel, "bar_back", {0, -180}, {800, 24}, {0.2f, 0.2f, 0.2f, 1});
    auto& bar = ui_kit::image(panel, "buttonToLoad", {0, -180}, {800, 24}, {0.9f, 0.7f, 0.1f, 1});
    // The filler sits on the panel itself, not on the bar, so it shares the panel's active state.
    auto& filler = panel.add<fake_loading>();
    filler.buttonToLoad = &bar;
    filler.preloadingscene_script = &starter;
    panel.set_active(false);
    return panel;
}

// The ads object: its downloader tags it and keeps it for the whole run. The deployment names
// the game at the video ad network and the account the build belongs to.
engine::SceneObject& ads_object(engine::Scene& scene) {
    // One object carries all the ad components, so the single ads_obj reference leads to each of
    // them.
    engine::SceneObject& ads = scene.create_object("ads_obj");
    const AdsDeployment& deployment = ads_deployment();
    ads.add<Get_Data_From_Server>().account_is = static_cast<account>(deployment.account);
    ads.add<AdManager>();
    ads.add<Ads_Count_Analytics>();
    ads.add<VantixAds>().GameId = deployment.vantix_game_id;
    ads.add<services::VideoAdScreen>();
    return ads;
}

}  // namespace

void build_preloading_scene(engine::Scene& scene) {
    // The first scene of a run makes the string tables' manager, so every scene's labels speak
    // the player's language.
    game_languages::manager(scene);
    common_objects::main_camera(scene);
    common_objects::run_settings(scene);

    engine::SceneObject& gate = scene.create_object("date_checker");
    gate.add<read_date>();
    gate.add<read_date_starter>();

    engine::SceneObject& starter_object = scene.create_object("preloadingscene");
    auto& starter = starter_object.add<preloadingscene>();
    starter.ads_obj = &ads_object(scene);

    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
    // At this point starter's own panel fields are still unset. The two builders only bind or
    // store starter and read none of its fields, which is what makes this order work.
    starter.dialog = &consent_dialog(canvas, starter);
    starter.loading_panel = &timed_loading_panel(canvas, starter);
    starter.date_checker = &gate;
}
