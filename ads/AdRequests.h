#pragma once

#include "ads/AdPlacements.h"

// A screen's ad requests, forwarded to the ad manager on its ads object. They are skipped when
// the scene has no ads object or the object carries no manager.
namespace ad_requests {

using AdsObject = engine::Ref<engine::SceneObject>;

void show_banner(const AdsObject& ads_obj, BANNERTYPE type);
void hide_banner(const AdsObject& ads_obj);
void show_interstitial(const AdsObject& ads_obj, INTERSTITIALTYPE type, bool DateChecker);

}  // namespace ad_requests
