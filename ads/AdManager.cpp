#include "ads/AdManager.h"

#include "ads/AdCounting.h"
#include "ads/VantixAds.h"
#include "ads/read_date.h"
#include "contracts/AdsStart.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"

bool AdManager::IsBannerOnScreen = false;
AdViewEvent AdManager::On_Show_Custom_Interstitial;
AdViewEvent AdManager::On_Hide_Custom_Banner;
AdViewEvent AdManager::On_Show_Custom_Banner;

ENGINE_DESCRIBE(AdManager) {
    t.static_field(ENGINE_NAMED(IsBannerOnScreen))
        .field(ENGINE_NAMED(MainMenuInitPriority))
        .field(ENGINE_NAMED(LevelLoadInitPriority))
        .field(ENGINE_NAMED(LevelEndInitPriority))
        .field(ENGINE_NAMED(PauseInitPriority))
        .field(ENGINE_NAMED(DoubleCoinsButtonObj))
        .receives(ads_start::InitializeAds, &AdManager::InitializeAds)
        .operation(ENGINE_NAMED(ShowBanner))
        .operation(ENGINE_NAMED(HideBanner))
        .operation(ENGINE_NAMED(IsRewardedVideiLoaded_Victory))
        .operation(ENGINE_NAMED(IsRewardedVideiLoaded_NotEnoughCoins))
        .operation(ENGINE_NAMED(ShowRewardVideoAd_Victory))
        .operation(ENGINE_NAMED(ShowRewardVideoAd_NotEnoughCoins))
        .operation(ENGINE_NAMED(RequestNativeAd))
        .operation(ENGINE_NAMED(SHOW_Init))
        .operation(ENGINE_NAMED(SHOW_Banner_Test))
        .run_reset(&AdManager::reset_run);
}

namespace {
constexpr const char* network_source = "Vantix";
}  // namespace

void AdManager::reset_run() {
    IsBannerOnScreen = false;
    On_Show_Custom_Interstitial.clear();
    On_Hide_Custom_Banner.clear();
    On_Show_Custom_Banner.clear();
}

bool AdManager::network_reachable() const {
    return world().app().network_reachable();
}

// The network starts once per run, however many times the preloading scene asks.
void AdManager::InitializeAds() {
    VantixAds* network = sibling<VantixAds>();
    if (network && !network->network().is_initialized()) network->InitializeVantixAds();
}

void AdManager::ShowInterstitial(INTERSTITIALTYPE type, bool DateChecker) {
    if (!network_reachable()) return;
    if (DateChecker && !read_date::dev_release) return;
    switch (type) {
        case INTERSTITIALTYPE::SettingsInterstitial:
        case INTERSTITIALTYPE::ExitInterstitial:
            ShowInterstitial_MainMenu();
            return;
        case INTERSTITIALTYPE::LevelStartInterstitial:
            ShowInterstitial_LevelLOad();
            return;
        case INTERSTITIALTYPE::PauseInterstitial:
            ShowInterstitial_Pause();
            return;
        case INTERSTITIALTYPE::LevelEndInterstitial:
            ShowInterstitial_LevelEnd();
            return;
        default:
            show_custom_inst();
    }
}

void AdManager::ShowInterstitial_MainMenu() {
    walk_sources(MainMenuInitPriority, &VantixAds::InitPlacementId_MainMenu);
}

void AdManager::ShowInterstitial_LevelLOad() {
    walk_sources(LevelLoadInitPriority, &VantixAds::InitPlacementId_LevelStart);
}

void AdManager::ShowInterstitial_LevelEnd() {
    walk_sources(LevelEndInitPriority, &VantixAds::InitPlacementId_GameEnd);
}

// The pause shares the level start's placement.
void AdManager::ShowInterstitial_Pause() {
    walk_sources(PauseInitPriority, &VantixAds::InitPlacementId_LevelStart);
}

// The first source that can serve shows its ad: the network when its placement is ready, the
// house interstitial for any other entry. A list of network entries none of which is ready, or
// an empty list, shows nothing; without the adapter the network is never ready.
void AdManager::walk_sources(const std::vector<std::string>& sources,
                             const std::string VantixAds::*placement) {
    VantixAds* network = sibling<VantixAds>();
    for (const std::string& source : sources) {
        if (source != network_source) {
            show_custom_inst();
            return;
        }
        if (network && network->IsPlacementReady(network->*placement)) {
            network->network().show(network->*placement);
            count_ad("vantix");
            return;
        }
    }
}

void AdManager::ShowBanner(BANNERTYPE) {
    if (!network_reachable()) return;
    HideBanner();
    On_Show_Custom_Banner.raise();
}

void AdManager::HideBanner() {
    IsBannerOnScreen = false;
    On_Hide_Custom_Banner.raise();
}

bool AdManager::is_rewarded_video_loaded(const std::string VantixAds::*placement) {
    if (!network_reachable()) return false;
    VantixAds* network = sibling<VantixAds>();
    return network && network->IsPlacementReady(network->*placement);
}

bool AdManager::IsRewardedVideiLoaded_Victory() {
    return is_rewarded_video_loaded(&VantixAds::RewardVideoPlacementId_LevelEnd);
}

bool AdManager::IsRewardedVideiLoaded_NotEnoughCoins() {
    return is_rewarded_video_loaded(&VantixAds::RewardVideoPlacementId_NotEnoughCoins);
}

// The reward is granted later, when the network reports the video watched to the end; a video
// that cannot play now leaves no offer waiting for it.
void AdManager::show_rewarded_video(const std::string VantixAds::*placement) {
    VantixAds* network = sibling<VantixAds>();
    if (network && network->IsPlacementReady(network->*placement)) {
        network->network().show(network->*placement);
        count_ad("reward");
        return;
    }
    DoubleCoinsButtonObj = nullptr;
}

void AdManager::ShowRewardVideoAd_Victory() {
    show_rewarded_video(&VantixAds::RewardVideoPlacementId_LevelEnd);
}

void AdManager::ShowRewardVideoAd_NotEnoughCoins() {
    show_rewarded_video(&VantixAds::RewardVideoPlacementId_NotEnoughCoins);
}

void AdManager::set_rewarded_target(engine::SceneObject* target) {
    DoubleCoinsButtonObj = target;
}

void AdManager::show_custom_inst() {
    On_Show_Custom_Interstitial.raise();
}

void AdManager::RequestNativeAd() {}

// Test hooks bound to buttons of a debug screen.
void AdManager::SHOW_Init() {
    ShowInterstitial_LevelEnd();
}

void AdManager::SHOW_Banner_Test() {
    ShowBanner(BANNERTYPE::SimpleBanner);
}

// Until the ads object carries the ad-count analytics, nothing is counted.
void AdManager::count_ad(const char* kind) {
    if (AdCounting* counting = sibling<AdCounting>()) counting->Push_Ad_Data(kind);
}
