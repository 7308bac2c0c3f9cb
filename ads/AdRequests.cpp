/*
 * Looks the manager up afresh on each call through the AdPlacements interface, so screens need
 * neither the AdManager type nor a null check of their own.
 */
#include "ads/AdRequests.h"

namespace ad_requests {

void show_banner(const AdsObject& ads_obj, BANNERTYPE type) {
    if (auto* manager = ads_partner<AdPlacements>(ads_obj)) manager->ShowBanner(type);
}

void hide_banner(const AdsObject& ads_obj) {
    if (auto* manager = ads_partner<AdPlacements>(ads_obj)) manager->HideBanner();
}

void show_interstitial(const AdsObject& ads_obj, INTERSTITIALTYPE type, bool DateChecker) {
    if (auto* manager = ads_partner<AdPlacements>(ads_obj)) {
        manager->ShowInterstitial(type, DateChecker);
    }
}

}  // namespace ad_requests
