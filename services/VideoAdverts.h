#pragma once

#include <vector>

#include "engine/looks/OverlayLook.h"
#include "services/VideoAdNetwork.h"

namespace services {

// What a video ad shows: a short animated scene of one of the publisher's games, its name and
// its line, moving with the time the ad has played. The advertised game follows from the ad, so
// one ad keeps its game from start to end.
std::vector<engine::OverlayShape> advert(const VideoAd& ad);

}  // namespace services
