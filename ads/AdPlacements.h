#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

// The moments at which the game may show ads. The values are part of the scenes' bindings.
enum class BANNERTYPE {
    LevelSelectionBanner = 0,
    LevelLoadBanner = 1,
    PauseBanner = 2,
    LevelEndBanner = 3,
    SimpleBanner = 4,
    NoBanner = 5,
};

enum class INTERSTITIALTYPE {
    SettingsInterstitial = 0,
    ExitInterstitial = 1,
    LevelStartInterstitial = 2,
    PauseInterstitial = 3,
    LevelEndInterstitial = 4,
    SimpleInterstitial = 5,
};

// What the ad manager on the ads object offers its callers. Screens find it on the object tagged
// "ads_obj" and skip their ad requests when there is none.
class AdPlacements {
public:
    virtual void ShowBanner(BANNERTYPE type) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(INTERSTITIALTYPE type, bool DateChecker) = 0;

protected:
    ~AdPlacements() = default;
};

// The rewarded videos the ad manager offers the offer buttons: the victory video (mission end,
// in-mission offer) and the not-enough-coins video (coin gifts and unlocks).
class RewardedVideos {
public:
    virtual bool IsRewardedVideiLoaded_Victory() = 0;
    virtual bool IsRewardedVideiLoaded_NotEnoughCoins() = 0;
    virtual void ShowRewardVideoAd_Victory() = 0;
    virtual void ShowRewardVideoAd_NotEnoughCoins() = 0;
    // The offer to reward when a video has been watched to the end (`DoubleCoinsButtonObj`).
    virtual void set_rewarded_target(engine::SceneObject* target) = 0;

protected:
    ~RewardedVideos() = default;
};

// What the video ad adapter tells the offer recorded as the rewarded-video target.
class RewardedOffer {
public:
    // The video was watched to the end: the offer grants its reward.
    virtual void VideoAdCompleted() = 0;
    // A video ended skipped or failed: nothing is granted, and the offer lets go of whatever it
    // held back while the video played.
    virtual void video_ended_without_reward() = 0;

protected:
    ~RewardedOffer() = default;
};

// The one persistent ads object, or none when the game runs without one.
engine::SceneObject* find_ads_object(const engine::World& world);

// The ads object's partner of the given kind (`AdPlacements`, `RewardedVideos`), or none when
// there is no ads object or it carries no such partner.
template <class Partner>
Partner* ads_partner(const engine::Ref<engine::SceneObject>& ads_obj) {
    return ads_obj ? ads_obj->get<Partner>() : nullptr;
}
