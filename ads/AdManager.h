#pragma once

#include <string>
#include <vector>

#include "ads/AdPlacements.h"
#include "ads/AdViewEvent.h"
#include "engine/core/Reflection.h"

class VantixAds;

// The one entry point through which the screens ask for ads: interstitials at their moments,
// each walking an ordered list of sources (the video ad network "Vantix", the house interstitial
// "Server"), banners, and the two rewarded videos. Interstitials and banners wait for the
// network, and where the caller asks, for the release date. Banners are drawn by the house
// banner, which follows the events raised here.
class AdManager : public engine::Component, public AdPlacements, public RewardedVideos {
public:
    ENGINE_DESCRIBED(AdManager)

    static bool IsBannerOnScreen;
    std::vector<std::string> MainMenuInitPriority = {"Vantix", "Server"};
    std::vector<std::string> LevelLoadInitPriority = {"Vantix", "Server"};
    std::vector<std::string> LevelEndInitPriority = {"Vantix", "Server"};
    std::vector<std::string> PauseInitPriority = {"Vantix", "Server"};
    static AdViewEvent On_Show_Custom_Interstitial;
    static AdViewEvent On_Hide_Custom_Banner;
    static AdViewEvent On_Show_Custom_Banner;
    engine::Ref<engine::SceneObject> DoubleCoinsButtonObj;

    void InitializeAds();
    void ShowInterstitial(INTERSTITIALTYPE type, bool DateChecker) override;
    void ShowBanner(BANNERTYPE type) override;
    void HideBanner() override;
    bool IsRewardedVideiLoaded_Victory() override;
    bool IsRewardedVideiLoaded_NotEnoughCoins() override;
    void ShowRewardVideoAd_Victory() override;
    void ShowRewardVideoAd_NotEnoughCoins() override;
    void set_rewarded_target(engine::SceneObject* target) override;
    static void show_custom_inst();
    static void reset_run();
    void RequestNativeAd();
    void SHOW_Init();
    void SHOW_Banner_Test();

private:
    void ShowInterstitial_MainMenu();
    void ShowInterstitial_LevelLOad();
    void ShowInterstitial_LevelEnd();
    void ShowInterstitial_Pause();
    void walk_sources(const std::vector<std::string>& sources,
                      const std::string VantixAds::*placement);
    bool is_rewarded_video_loaded(const std::string VantixAds::*placement);
    void show_rewarded_video(const std::string VantixAds::*placement);
    void count_ad(const char* kind);
    bool network_reachable() const;
};
