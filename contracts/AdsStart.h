#pragma once

#include "engine/core/Component.h"

// What the ad manager on the ads object answers once the consent question is settled: the ad
// networks start.
namespace ads_start {
inline constexpr engine::Message<> InitializeAds{"InitializeAds"};
}  // namespace ads_start
