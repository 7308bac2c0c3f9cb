#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

// The deployment settings of the house ads, from the data file house_ads.json: the store pages
// a game's identifier is appended to, and the ad network's privacy page.
struct HouseAdSettings {
    // Ends in "?id=": a package identifier follows.
    std::string android_store_page;
    // A numeric app id follows.
    std::string ios_store_page;
    std::string ad_privacy_page;
    // When set, the web space the downloads use instead of the account's web link.
    std::string web_space;
    // Empty when the file was read; otherwise why not.
    std::string problem;
};

HouseAdSettings read_house_ad_settings(const std::filesystem::path& file);

// This world's settings: the game's data file's at first; the command line and tests change
// them.
HouseAdSettings& house_ad_settings(engine::World& world);
