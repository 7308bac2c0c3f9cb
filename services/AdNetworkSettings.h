#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFile.h"

namespace engine {
class Log;
}

namespace services {

// How the network serves one placement: how often a load brings an ad, how long a load takes,
// how long its videos run and, for an interstitial, when its close button appears.
struct AdPlacementSettings {
    std::string name;
    bool rewarded = false;
    float fill_rate = 1.0f;
    float fill_delay_min = 0.0f;
    float fill_delay_max = 0.0f;
    float video_seconds_min = 15.0f;
    float video_seconds_max = 15.0f;
    float skippable_after = 5.0f;
};

// What the network serves this game, as a deployment's data file says: a generous network fills
// every load at once, a slow one takes long, an empty one never fills.
struct AdNetworkSettings {
    // The wait before a placement whose load brought no ad tries again.
    float retry_seconds = 30.0f;
    std::vector<AdPlacementSettings> placements;

    const AdPlacementSettings* placement(std::string_view name) const;
};

// Parses the file's text; throws std::invalid_argument with the reason when it is malformed or
// a value is out of its range.
AdNetworkSettings parse_ad_network_settings(const std::string& text);
// A few placements take a kilobyte; a file past this is refused unread.
constexpr std::uintmax_t largest_network_settings = engine::megabytes;

// Reads the file; a missing, too large or malformed file gives an error line and a network without
// placements, which never has an ad to show.
AdNetworkSettings load_ad_network_settings(const std::filesystem::path& file, engine::Log& log);

}  // namespace services
