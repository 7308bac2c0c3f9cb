#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One publisher account of the account table: the code that prefixes the analytics events and
// the base address of its house-ad web space (empty for an account that has none).
struct PublisherAccount {
    std::string code;
    std::string web_link;
};

constexpr int publisher_account_count = 43;

// What a deployment of the game sets for its ads, as data/ads_deployment.json holds it: the
// game's id at the video ad network, the account the build belongs to, and the account table.
struct AdsDeployment {
    std::string vantix_game_id;
    int account = 0;
    std::vector<PublisherAccount> accounts;
    // Empty when the file was read; otherwise why it was not, and the deployment is empty: no
    // game id, and 43 accounts without code or web link.
    std::string problem;
};

// Parses the file's text; throws std::invalid_argument with the reason when it is malformed or
// a value is out of its range.
AdsDeployment parse_ads_deployment(const std::string& text);
AdsDeployment read_ads_deployment(const std::filesystem::path& file);
// The game's own deployment file, read once.
const AdsDeployment& ads_deployment();
