#include "startup/preloadingscene.h"

#include "engine/core/World.h"
#include "services/VideoAdNetwork.h"
#include "startup/CounterDisplays.h"
#include "startup/GameManager1.h"
#include "startup/UiSound.h"

bool preloadingscene::ignore_country = false;

ENGINE_DESCRIBE(preloadingscene) {
    t.field("can_show_direct_rate_us", &preloadingscene::can_show_direct_rate_us)
        .static_field("ignore_country", &preloadingscene::ignore_country)
        .field("can_ignour_country", &preloadingscene::can_ignour_country)
        .field("doNotIncreaseCoins", &preloadingscene::doNotIncreaseCoins)
        .field("doNotAlterDateChecker", &preloadingscene::doNotAlterDateChecker)
        .field("ads_obj", &preloadingscene::ads_obj)
        .field("loading_panel", &preloadingscene::loading_panel)
        .field("dialog", &preloadingscene::dialog)
        .field("date_checker", &preloadingscene::date_checker)
        .field("default_coins", &preloadingscene::default_coins)
        .operation("yes_consent", &preloadingscene::yes_consent)
        .operation("consent_taken", &preloadingscene::consent_taken)
        .operation("start_loading", &preloadingscene::start_loading)
        .operation("now_start", &preloadingscene::now_start)
        .operation("set_player_prefs", &preloadingscene::set_player_prefs);
}

void preloadingscene::created() {
    if (world().app().development_build()) {
        run_testing_mode();
        return;
    }
    can_ignour_country = false;
    default_coins = 10;
}

// Development builds open the release-date gate and start with plenty of coins.
void preloadingscene::run_testing_mode() {
    if (date_checker && !doNotAlterDateChecker) {
        // The gate belongs to the ads; it is reached by its reflected names.
        if (engine::Component* gate = engine::component_named(*date_checker, "read_date")) {
            engine::set_field(*gate, "expected_year", 2010);
            engine::call_operation(*gate, "Check_For_Release");
        }
    }
    can_ignour_country = true;
    default_coins = doNotIncreaseCoins ? 20 : 999999;
}

void preloadingscene::started() {
    if (world().prefs().has("PlayerConsent")) {
        if (dialog) dialog->set_active(false);
        // Our network keeps no metadata between runs, so it hears the stored answer again.
        tell_network_consent(world().prefs().get_int("PlayerConsent") == 1);
        consent_taken();
    } else if (dialog) {
        dialog->set_active(true);
    }
    ignore_country = can_ignour_country;
    set_player_prefs();
    asyncOperation = world().load_scene_async("main_menu");
    if (asyncOperation) asyncOperation->set_activation_allowed(false);
}

void preloadingscene::tell_network_consent(bool agreed) {
    world().service<services::VideoAdNetwork>().set_metadata("gdpr", "consent",
                                                             agreed ? "true" : "false");
}

void preloadingscene::yes_consent(bool temp) {
    tell_network_consent(temp);
    world().prefs().set_int("PlayerConsent", temp ? 1 : 0);
    if (dialog) dialog->set_active(false);
    consent_taken();
    play_ui_sound(world(), "Click");
}

void preloadingscene::consent_taken() {
    if (ads_obj) ads_obj->send_message("InitializeAds");
    start_loading();
}

void preloadingscene::start_loading() {
    if (loading_panel) loading_panel->set_active(true);
}

void preloadingscene::now_start() {
    if (asyncOperation) asyncOperation->set_activation_allowed(true);
}

void preloadingscene::write_int_when_absent(const char* key, int value) {
    if (!world().prefs().has(key)) world().prefs().set_int(key, value);
}

void preloadingscene::write_float_when_absent(const char* key, float value) {
    if (!world().prefs().has(key)) world().prefs().set_float(key, value);
}

void preloadingscene::set_player_prefs() {
    auto& prefs = world().prefs();
    for (int level = 1; level <= 5; ++level) {
        write_int_when_absent(("level_no_" + std::to_string(level) + "_fail_count").c_str(), 1);
    }
    prefs.set_int("weapons_unlocked_1", 1);
    for (const char* counter :
         {"Admob_ad_count", "Vantix_ad_count", "Home_ad_count", "Reward_ad_count"}) {
        write_int_when_absent(counter, 1);
    }
    write_int_when_absent("level_start_count", 1);
    write_int_when_absent("consent", -1);
    if (!prefs.has("which_country")) prefs.set_string("which_country", "");
    write_float_when_absent("fake_loading_time_factor", 6.0f);
    write_int_when_absent("total_coins", default_coins);
    write_float_when_absent("level_end_total_fps", 60.0f);
    write_int_when_absent("air_strike_count", 2);
    write_int_when_absent("medic_pack_count", 3);
    write_int_when_absent("yes_no_rate_us", can_show_direct_rate_us ? 1 : -1);
    if (!prefs.has("sound_value")) {
        prefs.set_float("sound_value", 0.5f);
        GameManager1::sound_volume = 0.5f;
    }
    if (!prefs.has("music_value")) {
        prefs.set_float("music_value", 0.5f);
        GameManager1::music_volume = 0.5f;
    }
    write_int_when_absent("grenade_count", 2);
    write_int_when_absent("tut", 0);
    write_int_when_absent("rate_us_pressed", 0);
    refresh_counter_displays(world());
}
