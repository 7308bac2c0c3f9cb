#pragma once

#include <string>
#include <vector>

namespace engine {
class WebClient;
}

struct HouseAdsReport {
    std::vector<std::string> lines;
    // The catalogue is whole, the atlas 512x512 and every interstitial picture decodes.
    bool all_good = true;
};

// Fetches a house-ad web space as the game would (the catalogue and the atlas of the given
// package, the five interstitial pictures) and says what the game would make of it: the sixteen
// games after cleaning with their store links, the five picture identifiers, the atlas size and
// which pictures decode.
HouseAdsReport check_house_ads(engine::WebClient& web, const std::string& web_link,
                               const std::string& package_id, const std::string& store_page);
