#pragma once

#include <string>
#include <vector>

#include "ads/AdCounting.h"
#include "ads/AdManager.h"
#include "ads/VantixAds.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/VideoAdNetwork.h"

// Stands in for the ad-count analytics beside the ad manager.
class CountingProbe : public engine::Component, public AdCounting {
public:
    ENGINE_DESCRIBED(CountingProbe)
    std::vector<std::string> kinds;
    void Push_Ad_Data(std::string kind) override { kinds.push_back(std::move(kind)); }
};

// Stands in for an offer button: counts what the adapter tells it.
class OfferProbe : public engine::Component, public RewardedOffer {
public:
    ENGINE_DESCRIBED(OfferProbe)
    int completed = 0;
    int ended_without_reward = 0;
    void VideoAdCompleted() override { ++completed; }
    void video_ended_without_reward() override { ++ended_without_reward; }
};

// The ads object with the ad manager, the network adapter and the ad counting, on a network that
// serves the game's five placements with every load filled at once. The house views are stood
// in for by counters on the manager's three events.
struct AdsFixture {
    AdsFixture();
    ~AdsFixture();

    // Starts the network and lets the first ads load.
    void start_network();
    // Lets the network end the playing ad as the given result and the game hear of it.
    void end_ad(services::AdResult result);
    std::string playing() const;

    engine::World world;
    engine::Scene& scene = world.create_scene("menu");
    engine::SceneObject& ads = scene.create_object("ads_obj");
    AdManager& manager;
    VantixAds& vantix;
    CountingProbe& counting;
    services::VideoAdNetwork& network = world.service<services::VideoAdNetwork>();
    engine::SceneObject& offer_object = scene.create_object("double_coins_button");
    OfferProbe& offer = offer_object.add<OfferProbe>();
    int house_interstitials = 0;
    int banner_hides = 0;
    int banner_shows = 0;

private:
    AdViewEvent::Subscription interstitial_view_;
    AdViewEvent::Subscription banner_hide_view_;
    AdViewEvent::Subscription banner_show_view_;
};
