#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdPlacements.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/MakeCrossHairRed.h"
#include "mission/RadarHandler.h"
#include "mission/game_starter.h"

// Stands in for the loading screen: remembers what it was asked to load.
class LoadingProbe : public engine::Component {
public:
    ENGINE_DESCRIBED(LoadingProbe)
    std::vector<std::string> requests;
    void start_loading(std::string scene) { requests.push_back(scene); }
    void start_loading_loaded() { requests.push_back("<reload>"); }
};

// Stands in for the item store panel: remembers where it was told to return.
class StorePanelProbe : public engine::Component {
public:
    ENGINE_DESCRIBED(StorePanelProbe)
    engine::Ref<engine::SceneObject> prev_panel;
    int times_told = 0;
    void set_prev_panel(engine::SceneObject* panel) {
        prev_panel = panel;
        ++times_told;
    }
};

// Stands in for the ad manager: a log of the requests.
class AdsProbe : public engine::Component, public AdPlacements {
public:
    ENGINE_DESCRIBED(AdsProbe)
    std::vector<std::string> calls;
    void ShowBanner(BANNERTYPE type) override {
        calls.push_back("banner " + std::to_string(static_cast<int>(type)));
    }
    void HideBanner() override { calls.push_back("hide banner"); }
    void ShowInterstitial(INTERSTITIALTYPE type, bool DateChecker) override {
        calls.push_back("interstitial " + std::to_string(static_cast<int>(type)) +
                        (DateChecker ? " dated" : " undated"));
    }
};

// A mission scene with just what the HUD touches: its panels, texts and layers, the outcome
// controller beside it, the wave system, the player with the auto-shoot aid, the radar holder
// and the loading screen. The HUD wakes when the scene is complete, as in a scene load.
struct HudFixture {
    // On a store in memory, or on the one given (a save on a file).
    explicit HudFixture(bool with_ads = false, int level = 1,
                        std::unique_ptr<engine::PreferenceStore> prefs = nullptr);

    engine::SceneObject& object(const std::string& name) const;
    bool active(const std::string& name) const { return object(name).active_self(); }
    std::string text(const std::string& name) const;
    // Runs frames until the scaled clock has moved by the given seconds.
    void run_seconds(float seconds);
    // Reports the result and lets the end sequence run.
    void end_mission(bool won);

    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    engine::SceneObject& root;
    GameManager* manager = nullptr;
    InGameGUI* gui = nullptr;
    MakeCrossHairRed* aid = nullptr;
    EnemyWaveSystem* waves = nullptr;
    LoadingProbe* loading = nullptr;
    StorePanelProbe* store = nullptr;
    AdsProbe* ads = nullptr;
    engine::SceneObject* enemy = nullptr;
    engine::SpriteRef on_sprite = std::make_shared<engine::Sprite>("auto_on");
    engine::SpriteRef off_sprite = std::make_shared<engine::Sprite>("auto_off");

private:
    engine::SceneObject& panel(const std::string& name, bool active);
    engine::Ref<engine::Text> text_widget(const std::string& name);
    void build_partners(bool with_ads);
    void wire_gui();
};
