#pragma once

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
