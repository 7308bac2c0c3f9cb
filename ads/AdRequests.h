#pragma once

#include "ads/AdPlacements.h"

namespace engine {
class SceneObject;
}

// A screen's ad requests, forwarded to the ad manager on its ads object. They are skipped when
// the scene has no ads object or the object carries no manager.
namespace ad_requests {

AdPlacements* manager_on(const engine::SceneObject* ads_obj);
void show_banner(const engine::SceneObject* ads_obj, BANNERTYPE type);
void hide_banner(const engine::SceneObject* ads_obj);
void show_interstitial(const engine::SceneObject* ads_obj, INTERSTITIALTYPE type, bool DateChecker);

}  // namespace ad_requests
