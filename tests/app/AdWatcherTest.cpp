/*
 * Puts an AdWatcher in front of the world's video-ad network, frame by frame, and checks how long
 * an ad stays, how it ends and which events are reported. CoinPayer plays the game's part: it
 * hears the result from the network and adds coins to the store. The watcher is given only the
 * world, and the reward it reports has to match the coins CoinPayer added.
 */
#include "app/AdWatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "services/VideoAdNetwork.h"

namespace app_test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Pays 40 coins for every video that ends watched to the end, as a double-coins offer would.
class CoinPayer : public services::VideoAdListener {
public:
    explicit CoinPayer(engine::World& world) : world_(world) {}
    void ad_ready(const std::string&) override {}
    void ad_started(const std::string&) override {}
    void ad_error(const std::string&) override {}
    void ad_finished(const std::string&, services::AdResult result) override {
        results.push_back(std::string(services::result_name(result)));
        if (result == services::AdResult::finished) {
            world_.prefs().set_int("total_coins", world_.prefs().get_int("total_coins") + 40);
        }
    }
    std::vector<std::string> results;

private:
    engine::World& world_;
};

class AdWatcherTest : public ::testing::Test {
protected:
    AdWatcherTest() {
        services::AdNetworkSettings settings;
        // The last number of "video" is the 5 s until its close button shows; one second more
        // gives the 6.0 s the first test expects.
        settings.placements = {{"video", false, 1.0f, 0.0f, 0.0f, 20.0f, 20.0f, 5.0f},
                               {"LevelEndRewardVideo", true, 1.0f, 0.0f, 0.0f, 30.0f, 30.0f, 0.0f}};
        network.configure(settings);
        network.add_listener(payer, alive);
        network.initialize("4821937", false);
        world.run_frame();
    }

    // Plays with the watcher in front of the screen until the ad has gone and the game has heard
    // of it; answers the seconds the ad stayed.
    double watch(std::vector<std::string>& events) {
        const double start = world.clock().unscaled_time_precise();
        // The cap of 3600 frames ends the loop for an ad that never closes, so the test fails on
        // its expectations rather than hang.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const bool ad_up = watcher.look(events);
            world.run_frame();
            // ad_up was taken before the frame and playing() is asked after it, so an ad that
            // began or ended during this frame still gets another look.
            if (!ad_up && !network.playing()) break;
        }
        // More looks let the watcher notice coins paid as the ad ended. These frames count in the
        // answer too, so the 6.0 s check needs its tolerance.
        for (int frame = 0; frame < 3; ++frame) {
            watcher.look(events);
            world.run_frame();
        }
        return world.clock().unscaled_time_precise() - start;
    }

    // The members below take a reference to world, so it has to stay first: built before them and
    // destroyed after them.
    engine::World world;
    services::VideoAdNetwork& network = world.service<services::VideoAdNetwork>();
    CoinPayer payer{world};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    app::AdWatcher watcher{world};
};

TEST_F(AdWatcherTest, ClosesAnInterstitialASecondAfterItsCloseButtonShows) {
    std::vector<std::string> events;
    network.show("video");
    const double seconds = watch(events);
    EXPECT_NEAR(seconds, 6.0, 0.2);
    EXPECT_THAT(payer.results, ElementsAre("skipped"));
    EXPECT_THAT(events, ElementsAre(StartsWith("ad shown: video, interstitial")));
    EXPECT_EQ(watcher.ads_seen(), 1);
}

TEST_F(AdWatcherTest, WatchesARewardedVideoToItsEndAndSaysWhatItPaid) {
    std::vector<std::string> events;
    network.show("LevelEndRewardVideo");
    const double seconds = watch(events);
    EXPECT_GE(seconds, 30.0);
    EXPECT_THAT(payer.results, ElementsAre("finished"));
    EXPECT_THAT(events, ElementsAre(StartsWith("ad shown: LevelEndRewardVideo, rewarded"),
                                    "reward paid: 40 coins"));
    EXPECT_EQ(watcher.rewards_paid(), 1);
}

}  // namespace
}  // namespace app_test
