/*
 * Checks how the ad network's JSON becomes settings, by two routes. Parsing text throws
 * std::invalid_argument on any of the faults listed here, while loading a file turns failure into
 * empty settings and an error in the log. The small builders below wrap placement text in an
 * otherwise valid file, so a refusal comes from the placement itself.
 */
#include "services/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "kit/DataFiles.h"

namespace services {
namespace {

// The text is pasted in unparsed, so it may hold a broken placement or several separated by
// commas.
std::string network_file(const std::string& placement) {
    return R"({"retry_seconds": 30, "placements": [)" + placement + "]}";
}

const std::string good_placement =
    R"({"name": "video", "rewarded": false, "fill_rate": 0.5, "fill_delay_seconds": [2, 6],
        "video_seconds": [15, 30], "skippable_after_seconds": 5})";

TEST(AdNetworkSettingsTest, TheShippedFileServesTheGamesFivePlacements) {
    engine::Log log;
    const AdNetworkSettings settings =
        load_ad_network_settings(kit::data_folder() / "video_ad_network.json", log);
    // Loading reports trouble through the log instead of throwing, so an empty log shows that the
    // file was accepted.
    EXPECT_TRUE(log.lines().empty());
    for (const char* name : {"MainMenuInstAd", "LevelStartInstAd", "video"}) {
        ASSERT_NE(settings.placement(name), nullptr) << name;
        EXPECT_FALSE(settings.placement(name)->rewarded);
    }
    for (const char* name : {"LevelEndRewardVideo", "AddCoinsRewardVideo"}) {
        ASSERT_NE(settings.placement(name), nullptr) << name;
        EXPECT_TRUE(settings.placement(name)->rewarded);
    }
}

TEST(AdNetworkSettingsTest, ReadsAPlacement) {
    const AdNetworkSettings settings = parse_ad_network_settings(network_file(good_placement));
    const AdPlacementSettings* video = settings.placement("video");
    ASSERT_NE(video, nullptr);
    EXPECT_FLOAT_EQ(video->fill_rate, 0.5f);
    EXPECT_FLOAT_EQ(video->fill_delay_min, 2.0f);
    EXPECT_FLOAT_EQ(video->fill_delay_max, 6.0f);
    EXPECT_FLOAT_EQ(video->video_seconds_max, 30.0f);
    EXPECT_FLOAT_EQ(video->skippable_after, 5.0f);
}

TEST(AdNetworkSettingsTest, RefusesWhatIsMalformedOrOutOfRange) {
    // In order: no JSON, retry time missing, retry time zero, empty name, fill rate above 1, delay
    // range reversed, shortest video of 0 s, close button too late, a string for a boolean, and
    // one name used twice. The late button lies within the 5 to 9 s range, but at 6 s a 5 s video
    // would end before it appeared.
    const std::string faults[] = {
        "not json",
        R"({"placements": []})",
        R"({"retry_seconds": 0, "placements": []})",
        network_file(R"({"name": "", "rewarded": true, "fill_rate": 1,
                         "fill_delay_seconds": [0, 0], "video_seconds": [5, 5]})"),
        network_file(R"({"name": "x", "rewarded": true, "fill_rate": 1.5,
                         "fill_delay_seconds": [0, 0], "video_seconds": [5, 5]})"),
        network_file(R"({"name": "x", "rewarded": true, "fill_rate": 1,
                         "fill_delay_seconds": [6, 2], "video_seconds": [5, 5]})"),
        network_file(R"({"name": "x", "rewarded": true, "fill_rate": 1,
                         "fill_delay_seconds": [0, 0], "video_seconds": [0, 5]})"),
        network_file(R"({"name": "x", "rewarded": false, "fill_rate": 1,
                         "fill_delay_seconds": [0, 0], "video_seconds": [5, 9],
                         "skippable_after_seconds": 6})"),
        network_file(R"({"name": "x", "rewarded": "yes", "fill_rate": 1,
                         "fill_delay_seconds": [0, 0], "video_seconds": [5, 5]})"),
        network_file(good_placement + "," + good_placement),
    };
    for (const std::string& fault : faults) {
        EXPECT_THROW(parse_ad_network_settings(fault), std::invalid_argument) << fault;
    }
}

TEST(AdNetworkSettingsTest, AFileThatCannotBeReadServesNoAdsAndSaysWhy) {
    engine::Log log;
    const AdNetworkSettings settings = load_ad_network_settings("no/such/file.json", log);
    EXPECT_TRUE(settings.placements.empty());
    // Exactly one line is expected, so a single failure is not reported twice.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::error);
}

}  // namespace
}  // namespace services
