/*
 * Loads the house-ad settings file once per run and gives each world its own copy. Code that asks
 * for a world's settings gets a reference it may change, and such a change stays within that
 * world.
 */
#include "ads/HouseAdSettings.h"

#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "kit/DataTable.h"

namespace {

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

// A null table returns at once with the page texts still empty. The web_space field is not read
// from the file, so it starts empty.
HouseAdSettings read_house_ad_settings(const std::filesystem::path& file) {
    HouseAdSettings settings;
    const nlohmann::json parsed = kit::read_data_table(file, "addresses", settings.problem);
    if (parsed.is_null()) return settings;
    kit::take_text(parsed, "android_store_page", settings.android_store_page, settings.problem);
    kit::take_text(parsed, "ios_store_page", settings.ios_store_page, settings.problem);
    kit::take_text(parsed, "ad_privacy_page", settings.ad_privacy_page, settings.problem);
    return settings;
}

HouseAdSettings& house_ad_settings(engine::World& world) {
    return world.service<WorldSettings>().settings;
}
