#include "ads/VantixAds.h"

#include "ads/AdManager.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(VantixAds) {
    t.field(ENGINE_NAMED(TestingMode))
        .field(ENGINE_NAMED(GameId))
        .field(ENGINE_NAMED(InitPlacementId_MainMenu))
        .field(ENGINE_NAMED(InitPlacementId_GameEnd))
        .field(ENGINE_NAMED(InitPlacementId_LevelStart))
        .field(ENGINE_NAMED(RewardVideoPlacementId_LevelEnd))
        .field(ENGINE_NAMED(RewardVideoPlacementId_NotEnoughCoins))
        .operation(ENGINE_NAMED(InitializeVantixAds))
        .operation(ENGINE_NAMED(IsPlacementReady));
}

services::VideoAdNetwork& VantixAds::network() const {
    return world().service<services::VideoAdNetwork>();
}

// Test ads follow the build, whatever the scene set.
void VantixAds::InitializeVantixAds() {
    TestingMode = world().app().development_build();
    network().add_listener(*this, alive_flag());
    network().initialize(GameId, TestingMode);
}

bool VantixAds::IsPlacementReady(std::string placement) {
    const bool ready = network().is_ready(placement);
    world().log().debug("video ad placement " + placement +
                        (ready ? " is ready" : " is not ready"));
    return network().is_ready(placement);
}

void VantixAds::ad_ready(const std::string&) {}

void VantixAds::ad_started(const std::string&) {}

void VantixAds::ad_error(const std::string&) {}

// Whichever ad ends watched to the end completes the recorded offer, once. A video that ends
// otherwise grants nothing and leaves the offer recorded, but the offer may let go of what it
// held back for the video (the in-mission offer's frozen wave).
void VantixAds::ad_finished(const std::string&, services::AdResult result) {
    AdManager* manager = sibling<AdManager>();
    engine::SceneObject* target = manager ? manager->DoubleCoinsButtonObj.get() : nullptr;
    if (!target) return;
    RewardedOffer* offer = target->get<RewardedOffer>();
    if (result != services::AdResult::finished) {
        if (offer) offer->video_ended_without_reward();
        return;
    }
    if (offer) offer->VideoAdCompleted();
    manager->DoubleCoinsButtonObj = nullptr;
}
