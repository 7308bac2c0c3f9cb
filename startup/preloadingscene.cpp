/*
 * Prepares the save, settles the consent answer and holds the menu scene ready behind the loading
 * bar. created picks the starting coins and the country flag, which started then uses to fill in
 * missing preferences before it begins the background load. A stored consent answer leads straight
 * to the ads and the loading panel; otherwise the dialog waits for yes_consent, which takes the
 * same path. The menu appears only after now_start releases the load.
 */
#include "startup/preloadingscene.h"

#include "contracts/AdsStart.h"
#include "contracts/CounterDisplays.h"
#include "contracts/ReleaseDateGate.h"
#include "contracts/SavedGame.h"
#include "contracts/SceneNames.h"
#include "contracts/UiSound.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/VideoAdNetwork.h"
#include "startup/GameManager1.h"

bool preloadingscene::ignore_country = false;

void preloadingscene::reset_run() {
    ignore_country = false;
}

ENGINE_DESCRIBE(preloadingscene) {
    t.field(ENGINE_NAMED(can_show_direct_rate_us))
        .static_field(ENGINE_NAMED(ignore_country))
        .field(ENGINE_NAMED(can_ignour_country))
        .field(ENGINE_NAMED(doNotIncreaseCoins))
        .field(ENGINE_NAMED(doNotAlterDateChecker))
        .field(ENGINE_NAMED(ads_obj))
        .field(ENGINE_NAMED(loading_panel))
        .field(ENGINE_NAMED(dialog))
        .field(ENGINE_NAMED(date_checker))
        .field(ENGINE_NAMED(default_coins))
        .operation(ENGINE_NAMED(yes_consent))
        .operation(ENGINE_NAMED(consent_taken))
        .operation(ENGINE_NAMED(start_loading))
        .operation(ENGINE_NAMED(now_start))
        .operation(ENGINE_NAMED(set_player_prefs))
        .run_reset(&preloadingscene::reset_run)
        .sends(ui_sounds::Click, engine::to_main_camera)
        .sends(ads_start::InitializeAds, ENGINE_NAMED(ads_obj), engine::Partner::optional);
}

void preloadingscene::created() {
    // Development builds take their coins and country flag from the testing setup, so the release
    // values below must not overwrite them.
    if (world().app().development_build()) {
        run_testing_mode();
        return;
    }
    can_ignour_country = false;
    default_coins = saved::total_coins.first_start();
}

// Development builds open the release-date gate and start with plenty of coins.
void preloadingscene::run_testing_mode() {
    if (date_checker && !doNotAlterDateChecker) {
        if (auto* gate = date_checker->get<ReleaseDateGate>()) {
            // The year is set before the check is asked for.
            gate->set_expected_year(2010);
            gate->Check_For_Release();
        }
    }
    can_ignour_country = true;
    default_coins = doNotIncreaseCoins ? 20 : 999999;
}

void preloadingscene::started() {
    // Only a stored 1 counts as agreement; another stored value is passed on as a refusal, without
    // asking again.
    if (saved::PlayerConsent.present(world().prefs())) {
        if (dialog) dialog->set_active(false);
        // Our network keeps no metadata between runs, so it hears the stored answer again.
        tell_network_consent(saved::PlayerConsent.get(world().prefs()) == 1);
        consent_taken();
    } else if (dialog) {
        dialog->set_active(true);
    }
    // Copies this scene's flag, decided in created, to the static one that outlives the scene.
    ignore_country = can_ignour_country;
    set_player_prefs();
    asyncOperation = world().load_scene_async(scene_names::main_menu);
    // Without this the menu could replace the scene as soon as it is loaded, before the bar is
    // full or the consent question is answered.
    if (asyncOperation) asyncOperation->set_activation_allowed(false);
}

void preloadingscene::tell_network_consent(bool agreed) {
    world().service<services::VideoAdNetwork>().set_metadata("gdpr", "consent",
                                                             agreed ? "true" : "false");
}

void preloadingscene::yes_consent(bool temp) {
    // The network hears the answer before consent_taken asks for the ads to start; started keeps
    // the same order for a stored answer.
    tell_network_consent(temp);
    saved::PlayerConsent.set(world().prefs(), temp ? 1 : 0);
    if (dialog) dialog->set_active(false);
    consent_taken();
    play_ui_sound(*this, ui_sounds::Click);
}

void preloadingscene::consent_taken() {
    // Sent after a refusal as well: the answer changes the metadata, not whether the ads are
    // started.
    send(ads_obj.get(), ads_start::InitializeAds);
    start_loading();
}

void preloadingscene::start_loading() {
    if (loading_panel) loading_panel->set_active(true);
}

void preloadingscene::now_start() {
    // The load exists only from the end of started; an earlier call finds nothing and releases
    // nothing.
    if (asyncOperation) asyncOperation->set_activation_allowed(true);
}

// Fills gaps in the save and leaves existing progress alone, so it can run at each start.
// Unlocking weapon 1 is the exception and is written each time.
void preloadingscene::set_player_prefs() {
    auto& prefs = world().prefs();
    for (int level = 1; level <= saved::levels_with_fail_count; ++level) {
        saved::level_fail_count(level).write_when_absent(prefs);
    }
    // Weapon 1 is owned whatever the save says.
    saved::weapons_unlocked(1).set(prefs, 1);
    for (const auto& counter : {saved::Admob_ad_count, saved::Vantix_ad_count, saved::Home_ad_count,
                                saved::Reward_ad_count}) {
        counter.write_when_absent(prefs);
    }
    saved::level_start_count.write_when_absent(prefs);
    saved::consent.write_when_absent(prefs);
    saved::which_country.write_when_absent(prefs);
    saved::fake_loading_time_factor.write_when_absent(prefs);
    // The coins chosen in created reach only a save without a total; a development build does not
    // raise an existing one to 999999.
    saved::total_coins.write_when_absent(prefs, default_coins);
    saved::level_end_total_fps.write_when_absent(prefs);
    saved::air_strike_count.write_when_absent(prefs);
    saved::medic_pack_count.write_when_absent(prefs);
    saved::yes_no_rate_us.write_when_absent(prefs, can_show_direct_rate_us ? 1 : -1);
    // On a first launch GameManager1::created finds no stored volume and stays at 0, so a newly
    // written default is copied to the running value too. The same holds for the music below.
    if (saved::sound_value.write_when_absent(prefs)) {
        GameManager1::sound_volume = saved::sound_value.first_start();
    }
    if (saved::music_value.write_when_absent(prefs)) {
        GameManager1::music_volume = saved::music_value.first_start();
    }
    saved::grenade_count.write_when_absent(prefs);
    saved::tut.write_when_absent(prefs);
    saved::rate_us_pressed.write_when_absent(prefs);
    // Comes after all the writes above, so the moment covers the complete set of defaults, and the
    // displays refreshed next find their counts in place.
    prefs.mark_safe_moment();
    refresh_counter_displays(world());
}
