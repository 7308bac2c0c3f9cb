#include "ads/AdRequests.h"

#include "engine/core/SceneObject.h"

namespace ad_requests {

AdPlacements* manager_on(const engine::SceneObject* ads_obj) {
    return ads_obj && !ads_obj->is_gone() ? ads_obj->get<AdPlacements>() : nullptr;
}

void show_banner(const engine::SceneObject* ads_obj, BANNERTYPE type) {
    if (AdPlacements* manager = manager_on(ads_obj)) manager->ShowBanner(type);
}

void hide_banner(const engine::SceneObject* ads_obj) {
    if (AdPlacements* manager = manager_on(ads_obj)) manager->HideBanner();
}

void show_interstitial(const engine::SceneObject* ads_obj, INTERSTITIALTYPE type,
                       bool DateChecker) {
    if (AdPlacements* manager = manager_on(ads_obj)) manager->ShowInterstitial(type, DateChecker);
}

}  // namespace ad_requests
