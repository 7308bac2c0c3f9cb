#include "ads/HouseAdSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "kit/DataFiles.h"

namespace {

using nlohmann::json;

void take(const json& file, const char* key, std::string& value, std::string& problem) {
    const auto entry = file.find(key);
    if (entry != file.end() && entry->is_string()) {
        value = entry->get<std::string>();
        return;
    }
    problem += problem.empty() ? "no address for " : ", ";
    problem += key;
}

// Read once: every world starts from the same file.
const HouseAdSettings& game_settings() {
    static const HouseAdSettings settings =
        read_house_ad_settings(kit::data_folder() / "house_ads.json");
    return settings;
}

struct WorldSettings {
    HouseAdSettings settings = game_settings();
};

}  // namespace

HouseAdSettings read_house_ad_settings(const std::filesystem::path& file) {
    HouseAdSettings settings;
    std::ifstream in(file);
    if (!in) {
        settings.problem = "cannot be opened";
        return settings;
    }
    const json parsed = json::parse(in, nullptr, false);
    if (!parsed.is_object()) {
        settings.problem = "is not a table of addresses";
        return settings;
    }
    take(parsed, "android_store_page", settings.android_store_page, settings.problem);
    take(parsed, "ios_store_page", settings.ios_store_page, settings.problem);
    take(parsed, "ad_privacy_page", settings.ad_privacy_page, settings.problem);
    return settings;
}

HouseAdSettings& house_ad_settings(engine::World& world) {
    return world.service<WorldSettings>().settings;
}
