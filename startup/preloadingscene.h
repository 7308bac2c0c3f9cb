#pragma once

#include <memory>

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/scenes/SceneLoad.h"

// The game's first scene: writes the first-start defaults of the save, asks the advertising
// consent question once, starts the ad networks and loads the menu in the background while the
// loading bar fills.
class preloadingscene : public engine::Component {
public:
    ENGINE_DESCRIBED(preloadingscene)

    bool can_show_direct_rate_us = false;
    static bool ignore_country;
    static void reset_run();
    bool can_ignour_country = false;
    bool doNotIncreaseCoins = false;
    bool doNotAlterDateChecker = false;
    engine::Ref<engine::SceneObject> ads_obj;
    engine::Ref<engine::SceneObject> loading_panel;
    engine::Ref<engine::SceneObject> dialog;
    std::shared_ptr<engine::SceneLoad> asyncOperation;
    engine::Ref<engine::SceneObject> date_checker;
    int default_coins = saved::total_coins.first_start();

    void created() override;
    void started() override;

    void yes_consent(bool temp);
    void consent_taken();
    void start_loading();
    void now_start();
    void set_player_prefs();

private:
    void run_testing_mode();
    void tell_network_consent(bool agreed);
};
