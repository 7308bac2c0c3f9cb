/*
 * Builds the world that the ad tests share: one ads object carrying the manager, the network
 * adapter and a counting probe, with counters subscribed to the manager's static events. A test
 * calls start_network first, then lets ads play and finishes them with end_ad; both run one frame
 * afterwards, so that the components can take in what the network did.
 */
#include "tests/ads/AdsFixture.h"

#include "ads/read_date.h"

ENGINE_DESCRIBE(CountingProbe) {}
ENGINE_DESCRIBE(OfferProbe) {}

namespace {

services::AdNetworkSettings every_placement_filled_at_once() {
    services::AdNetworkSettings settings;
    for (const char* name : {"MainMenuInstAd", "LevelStartInstAd", "video"}) {
        settings.placements.push_back({name, false, 1.0f, 0.0f, 0.0f, 20.0f, 20.0f, 5.0f});
    }
    for (const char* name : {"LevelEndRewardVideo", "AddCoinsRewardVideo"}) {
        settings.placements.push_back({name, true, 1.0f, 0.0f, 0.0f, 30.0f, 30.0f, 0.0f});
    }
    return settings;
}

}  // namespace

AdsFixture::AdsFixture()
    : manager(ads.add<AdManager>()),
      vantix(ads.add<VantixAds>()),
      counting(ads.add<CountingProbe>()),
      interstitial_view_(
          AdManager::On_Show_Custom_Interstitial.add([this] { ++house_interstitials; })),
      banner_hide_view_(AdManager::On_Hide_Custom_Banner.add([this] { ++banner_hides; })),
      banner_show_view_(AdManager::On_Show_Custom_Banner.add([this] { ++banner_shows; })) {
    ads.set_tag("ads_obj");
    vantix.GameId = "4821937";
    network.configure(every_placement_filled_at_once());
    // Both flags are static, so an earlier test may have left them set.
    read_date::dev_release = false;
    AdManager::IsBannerOnScreen = false;
}

// The handlers capture this while the events are static: one left subscribed would write to the
// counters of a destroyed fixture when a later test raises its event.
AdsFixture::~AdsFixture() {
    AdManager::On_Show_Custom_Interstitial.remove(interstitial_view_);
    AdManager::On_Hide_Custom_Banner.remove(banner_hide_view_);
    AdManager::On_Show_Custom_Banner.remove(banner_show_view_);
    read_date::dev_release = false;
}

void AdsFixture::start_network() {
    manager.InitializeAds();
    world.run_frame();
}

void AdsFixture::end_ad(services::AdResult result) {
    network.end_playing(result);
    world.run_frame();
}

std::string AdsFixture::playing() const {
    return network.playing() ? network.playing()->placement : "none";
}
