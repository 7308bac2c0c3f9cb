#pragma once

#include <string>
#include <vector>

#include "ads/AdPlacements.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "menus/main_menu_1.h"
#include "tests/support/AddressLog.h"

// Stands in for the interface sound player on the main camera: keeps every sound asked for.
class MenuSoundLog : public engine::Component {
public:
    ENGINE_DESCRIBED(MenuSoundLog)
    std::vector<std::string> heard;
    void Click() { heard.push_back("Click"); }
    void LockButton() { heard.push_back("LockButton"); }
    void play_back_sound() { heard.push_back("play_back_sound"); }
    void play_btn_pressed() { heard.push_back("play_btn_pressed"); }
};

// Stands in for the ad manager on the ads object: keeps every request as a short line.
class AdRequestLog : public engine::Component, public AdPlacements {
public:
    ENGINE_DESCRIBED(AdRequestLog)
    std::vector<std::string> requests;
    void ShowBanner(BANNERTYPE type) override;
    void HideBanner() override;
    void ShowInterstitial(INTERSTITIALTYPE type, bool DateChecker) override;
};

// Stands in for the loading panel: keeps the scenes it was asked to load.
class LoadingRequestLog : public engine::Component {
public:
    ENGINE_DESCRIBED(LoadingRequestLog)
    std::vector<std::string> scenes;
    void start_loading(std::string scene) { scenes.push_back(scene); }
};

// A store panel reduced to its way back: told where it was opened from, it returns there.
class ReturningStore : public engine::Component {
public:
    ENGINE_DESCRIBED(ReturningStore)
    engine::Ref<engine::SceneObject> prev_panel;
    void set_prev_panel(engine::SceneObject* panel) { prev_panel = panel; }
    void back_pressed();
};

using test_support::AddressLog;

// A menu scene with every panel of the main menu, a main camera that hears sounds, a loading
// panel and a store panel. The menu starts with the first frame.
struct MenuScene {
    explicit MenuScene(bool with_ads = true);

    engine::SceneObject& panel(const std::string& name, bool active);
    bool active(const engine::Ref<engine::SceneObject>& panel) const;
    void start() { world.run_frame(); }
    // Builds the menu again in a fresh scene of the same world, as a new visit does.
    void revisit();

    engine::World world;
    std::vector<std::string> opened_addresses;
    main_menu_1* menu = nullptr;
    MenuSoundLog* sounds = nullptr;
    AdRequestLog* ads = nullptr;
    LoadingRequestLog* loading = nullptr;
    ReturningStore* store = nullptr;

private:
    void build(bool with_ads);
};
