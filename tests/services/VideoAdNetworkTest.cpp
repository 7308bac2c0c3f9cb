/*
 * Checks the simulated video ad network and its screen: when an ad becomes ready, how showing one
 * holds the game, and which results reach the listener. The fixture configures three placements
 * with fixed delays, initialize() starts their loads, and frames carry loads and playing ads
 * forward. show() and close() act at once, but the listener hears of them at the start of the next
 * frame, so tests run a frame before reading heard(). The screen tests refresh the overlay by hand
 * and read its words.
 */
#include "services/VideoAdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "services/VideoAdScreen.h"

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Minimum and maximum are equal, which takes chance out of the delay and the length, so tests can
// name exact seconds. A fill rate of 1 brings an ad with each load, a rate of 0 with none.
AdPlacementSettings interstitial(std::string name, float fill_rate = 1.0f, float delay = 2.0f) {
    AdPlacementSettings placement;
    placement.name = std::move(name);
    placement.fill_rate = fill_rate;
    placement.fill_delay_min = placement.fill_delay_max = delay;
    placement.video_seconds_min = placement.video_seconds_max = 20.0f;
    placement.skippable_after = 5.0f;
    return placement;
}

// Keeps the five-second skippable_after of the interstitial, but a rewarded video can be closed
// earlier, as the tests below do after one second.
AdPlacementSettings rewarded(std::string name) {
    AdPlacementSettings placement = interstitial(std::move(name));
    placement.rewarded = true;
    placement.video_seconds_min = placement.video_seconds_max = 30.0f;
    return placement;
}

// Writes down what the network tells it, as "event placement [result]".
class ListenerLog : public VideoAdListener {
public:
    std::vector<std::string> heard;
    // Registered together with the listener; setting it to false stops the network from calling,
    // without removing the listener.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void ad_ready(const std::string& placement) override { heard.push_back("ready " + placement); }
    void ad_started(const std::string& placement) override {
        heard.push_back("started " + placement);
    }
    void ad_finished(const std::string& placement, AdResult result) override {
        heard.push_back("finished " + placement + " " + std::string(result_name(result)));
    }
    void ad_error(const std::string& message) override { heard.push_back("error " + message); }
};

class VideoAdNetworkTest : public ::testing::Test {
protected:
    VideoAdNetworkTest() {
        AdNetworkSettings settings;
        settings.retry_seconds = 30.0f;
        // The third placement never fills by itself, which gives the tests a placement with
        // nothing to show.
        settings.placements = {interstitial("LevelStartInstAd"), rewarded("LevelEndRewardVideo"),
                               interstitial("empty", 0.0f)};
        network.configure(settings);
        network.add_listener(listener, listener.alive);
    }

    void run_seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so a float product slightly under a whole
        // number does not lose one. With a step of 1/60 s, 2.1 s gives 126 frames.
        const int frames = static_cast<int>(seconds / engine::Clock::headless_step + 0.5f);
        for (int i = 0; i < frames; ++i) world.run_frame();
    }

    // Starts the network and lets its loads of 2 s complete.
    void start_and_fill(bool test_mode = false) {
        network.initialize("4821937", test_mode);
        // A tenth of a second more than the fill delay, so the result does not hang on the last
        // frame.
        run_seconds(2.1f);
        // Drops the ready notices of the first loads, and a test hears only what it causes itself.
        listener.heard.clear();
    }

    // Empties the log as it reads it, so each call returns what came since the call before.
    std::vector<std::string> heard() { return std::exchange(listener.heard, {}); }
    // What was heard besides the loads that completed meanwhile.
    std::vector<std::string> heard_besides_loads() {
        std::vector<std::string> kept;
        for (std::string& line : heard()) {
            if (!line.starts_with("ready ")) kept.push_back(std::move(line));
        }
        return kept;
    }

    // Must stay above network, whose initializer asks this world for the service.
    engine::World world;
    VideoAdNetwork& network = world.service<VideoAdNetwork>();
    ListenerLog listener;
};

// The fill delay counts from initialize(): five seconds beforehand bring nothing, 1.9 s after it
// is too early and 2.1 s is enough. Both loads end together, so the order of their notices is left
// open. An unknown placement is simply not ready.
TEST_F(VideoAdNetworkTest, NothingIsReadyBeforeTheStartNorBeforeTheFillDelay) {
    run_seconds(5.0f);
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    network.initialize("4821937", false);
    run_seconds(1.9f);
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    run_seconds(0.2f);
    EXPECT_TRUE(network.is_ready("LevelStartInstAd"));
    EXPECT_THAT(heard(),
                UnorderedElementsAre("ready LevelStartInstAd", "ready LevelEndRewardVideo"));
    EXPECT_FALSE(network.is_ready("empty"));
    EXPECT_FALSE(network.is_ready("no such placement"));
}

TEST_F(VideoAdNetworkTest, WithoutTheNetworkNothingIsReadyAndNothingLoads) {
    world.app().set_network_reachable(false);
    network.initialize("4821937", false);
    run_seconds(3.0f);
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    // The load that found no network tries again after the retry wait and its fill delay.
    world.app().set_network_reachable(true);
    run_seconds(29.0f);
    // The network's return does not itself start a load. At 32 seconds after the start the ad is
    // still missing; at 35 both the 30-second retry wait and the two-second fill have passed.
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    run_seconds(3.0f);
    EXPECT_TRUE(network.is_ready("LevelStartInstAd"));
    // An ad loaded earlier cannot be shown while the network is away.
    world.app().set_network_reachable(false);
    // Readiness also depends on the connection at the moment of asking, not just on a loaded ad.
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
}

// A refused start is reported through ad_error, and it is the only thing the listener hears: no
// load begins.
TEST_F(VideoAdNetworkTest, AGameIdIsNeededToStart) {
    network.initialize("", false);
    run_seconds(3.0f);
    EXPECT_FALSE(network.is_initialized());
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    EXPECT_THAT(heard(), ElementsAre("error no game id"));
}

TEST_F(VideoAdNetworkTest, ShowingHoldsTheGameUntilTheInterstitialEndsThenLoadsTheNext) {
    start_and_fill();
    network.show("LevelStartInstAd");
    // Showing uses the ad up at once, before a frame has run.
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    run_seconds(1.0f);
    EXPECT_TRUE(world.game_held());
    ASSERT_NE(network.playing(), nullptr);
    EXPECT_EQ(network.playing()->placement, "LevelStartInstAd");
    EXPECT_THAT(heard(), ElementsAre("started LevelStartInstAd"));
    // Together with the first second this makes 20.1 s, just past the video's 20. Frames keep
    // running while the game is held, which is how the ad reaches its end.
    run_seconds(19.1f);
    EXPECT_FALSE(world.game_held());
    EXPECT_EQ(network.playing(), nullptr);
    // Ready comes before finished: the next ad loads in two seconds while this one is still
    // playing.
    EXPECT_THAT(heard(),
                ElementsAre("ready LevelStartInstAd", "finished LevelStartInstAd finished"));
    EXPECT_TRUE(network.is_ready("LevelStartInstAd"));
    EXPECT_EQ(network.ads_shown(), 1);
    EXPECT_TRUE(
        world.log().contains("video ad shown: LevelStartInstAd, interstitial, 20.0 s, "
                             "close after 5.0 s, live ad, not personalised"));
    EXPECT_TRUE(world.log().contains("video ad LevelStartInstAd finished after 20.0 s"));
}

// At 4 s the close is refused and the game stays held; at 5.1 s it succeeds, and the result is
// skipped instead of finished.
TEST_F(VideoAdNetworkTest, AnInterstitialClosesOnlyOnceItsCloseButtonHasAppeared) {
    start_and_fill();
    network.show("LevelStartInstAd");
    run_seconds(4.0f);
    EXPECT_FALSE(network.close());
    EXPECT_TRUE(world.game_held());
    run_seconds(1.1f);
    EXPECT_TRUE(network.close());
    // The result is delivered at the start of a frame, so one has to run before the listener is
    // read.
    world.run_frame();
    EXPECT_FALSE(world.game_held());
    EXPECT_THAT(heard_besides_loads(),
                ElementsAre("started LevelStartInstAd", "finished LevelStartInstAd skipped"));
}

// The same placement gives both results. Closing after one second yields skipped; the second video
// runs 30.1 s, past its length of 30, and yields finished. The result is what tells the two
// viewings apart.
TEST_F(VideoAdNetworkTest, ARewardedVideoClosedEarlyIsSkippedAndWatchedToTheEndFinished) {
    start_and_fill();
    network.show("LevelEndRewardVideo");
    run_seconds(1.0f);
    EXPECT_TRUE(network.close());
    world.run_frame();
    // Gives the placement time to load its next ad before it is shown again.
    run_seconds(2.1f);
    network.show("LevelEndRewardVideo");
    run_seconds(30.1f);
    EXPECT_THAT(
        heard_besides_loads(),
        ElementsAre("started LevelEndRewardVideo", "finished LevelEndRewardVideo skipped",
                    "started LevelEndRewardVideo", "finished LevelEndRewardVideo finished"));
}

// Showing a placement without an ad still gives a result, failed, with no started before it.
TEST_F(VideoAdNetworkTest, ResultsReachTheListenerAtTheStartOfTheNextFrameOnly) {
    start_and_fill();
    network.show("empty");
    EXPECT_TRUE(heard().empty());
    world.run_frame();
    EXPECT_THAT(heard(), ElementsAre("finished empty failed"));
    network.show("LevelStartInstAd");
    // The ad ends before a frame has run, so started and finished wait together and arrive in that
    // order in the next one.
    ASSERT_TRUE(network.end_playing(AdResult::failed));
    EXPECT_THAT(heard(), ElementsAre());
    world.run_frame();
    EXPECT_THAT(heard(),
                ElementsAre("started LevelStartInstAd", "finished LevelStartInstAd failed"));
    // A listener that is gone hears nothing more.
    *listener.alive = false;
    network.show("LevelEndRewardVideo");
    run_seconds(1.0f);
    EXPECT_TRUE(heard().empty());
}

// Consent that was never set counts like a refusal: only "true" personalises an ad. Each case gets
// its own world, since a network already started or given metadata would carry that into the next
// case.
TEST_F(VideoAdNetworkTest, EachAdRecordsTestModeAndWhetherConsentPersonalisesIt) {
    struct Case {
        bool test_mode;
        const char* consent;
        const char* description;
    };
    for (const Case& c : {Case{true, "true", "test ad, personalised"},
                          Case{false, "false", "live ad, not personalised"},
                          Case{false, nullptr, "live ad, not personalised"}}) {
        engine::World fresh;
        VideoAdNetwork& ads = fresh.service<VideoAdNetwork>();
        // With no fill delay a single frame is enough to complete the load.
        ads.configure({30.0f, {interstitial("LevelStartInstAd", 1.0f, 0.0f)}});
        if (c.consent) ads.set_metadata("gdpr", "consent", c.consent);
        ads.initialize("4821937", c.test_mode);
        fresh.run_frame();
        ads.show("LevelStartInstAd");
        ASSERT_NE(ads.playing(), nullptr);
        EXPECT_EQ(ads.playing()->test_ad, c.test_mode);
        EXPECT_THAT(ads.playing()->description(), ::testing::EndsWith(c.description));
    }
}

// Fill always serves even the placement whose rate is 0, and without waiting for a frame. Fill
// never takes back ads already loaded.
TEST_F(VideoAdNetworkTest, FillOnServesAtOnceAndFillOffWithdrawsEveryAd) {
    network.initialize("4821937", false);
    network.set_fill(VideoAdNetwork::Fill::always);
    EXPECT_TRUE(network.is_ready("empty"));
    EXPECT_TRUE(network.is_ready("LevelStartInstAd"));
    network.set_fill(VideoAdNetwork::Fill::never);
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
    // Sixty seconds cover the 30-second retry wait, so a later load would have shown itself.
    run_seconds(60.0f);
    EXPECT_FALSE(network.is_ready("LevelStartInstAd"));
}

// At a rate of 0.25, 200 placements should fill about 50 times, with a standard deviation near 6.
// The bounds of 25 and 75 lie about four deviations away, so chance rarely breaks the test while a
// rate that is ignored does.
TEST_F(VideoAdNetworkTest, TheFillRateDecidesHowOftenALoadBringsAnAd) {
    engine::World fresh;
    VideoAdNetwork& ads = fresh.service<VideoAdNetwork>();
    AdNetworkSettings settings{1.0f, {}};
    for (int i = 0; i < 200; ++i) {
        settings.placements.push_back(interstitial("p" + std::to_string(i), 0.25f, 0.0f));
    }
    ads.configure(settings);
    ads.initialize("4821937", false);
    // One frame, far less than the one-second retry wait, keeps second attempts out of the count.
    fresh.run_frame();
    int filled = 0;
    for (int i = 0; i < 200; ++i) filled += ads.is_ready("p" + std::to_string(i)) ? 1 : 0;
    EXPECT_GT(filled, 25);
    EXPECT_LT(filled, 75);
}

// The words the ad screen shows, in order.
std::vector<std::string> words_on(const VideoAdScreen& screen) {
    std::vector<std::string> words;
    for (const engine::OverlayShape& shape : screen.shapes) {
        // Other kinds of shape give a null pointer here and are passed over.
        if (const auto* line = std::get_if<engine::OverlayWords>(&shape)) {
            words.push_back(line->line);
        }
    }
    return words;
}

TEST_F(VideoAdNetworkTest, TheAdScreenCoversTheGameWhileAnAdPlaysAndItsButtonClosesIt) {
    auto& screen = world.create_scene("s").create_object("ads").add<VideoAdScreen>();
    // The shapes are read only after a refresh, which brings them up to date with the ad that is
    // playing.
    screen.refresh();
    EXPECT_FALSE(screen.covers_game);
    EXPECT_TRUE(screen.shapes.empty());

    start_and_fill();
    network.show("LevelStartInstAd");
    run_seconds(1.5f);
    screen.refresh();
    EXPECT_TRUE(screen.covers_game);
    // An advert of one of our games with its line, the seconds left and the wait for the button;
    // the placement's name is the game's business, not the player's.
    const auto advertised = ::testing::AnyOf("Tank Command", "Harbor Assault", "Sky Patrol");
    // After 1.5 s, 18.5 s of the video remain and 3.5 s until the button; both are rounded up, to
    // 19 and 4. The title may be one of three, and the line under it is left open.
    EXPECT_THAT(words_on(screen), ElementsAre("AD", advertised, ::testing::_, "19 s", "4"));
    EXPECT_THAT(words_on(screen), ::testing::Each(::testing::Not(::testing::HasSubstr("InstAd"))));
    const glm::vec2 on_button{1210, 660};
    screen.click(on_button);
    EXPECT_NE(network.playing(), nullptr) << "no button before five seconds";

    run_seconds(4.5f);
    screen.refresh();
    // Six seconds in, 14 remain and the countdown has given way to the X.
    EXPECT_THAT(words_on(screen), ElementsAre("AD", advertised, ::testing::_, "14 s", "X"));
    screen.click({640, 360});
    EXPECT_NE(network.playing(), nullptr) << "a click beside the button";
    screen.click(on_button);
    // The click ends the ad at once, without a frame in between, but the screen needs another
    // refresh to uncover the game.
    EXPECT_EQ(network.playing(), nullptr);
    screen.refresh();
    EXPECT_FALSE(screen.covers_game);
}

// A rewarded video may be skipped from the start, and says that only its end pays.
TEST_F(VideoAdNetworkTest, TheRewardedVideoScreenOffersItsCloseButtonAndSaysWhatSkippingCosts) {
    auto& screen = world.create_scene("s").create_object("ads").add<VideoAdScreen>();
    start_and_fill();
    run_seconds(10.0f);
    network.show("LevelEndRewardVideo");
    run_seconds(1.0f);
    screen.refresh();
    const std::vector<std::string> words = words_on(screen);
    EXPECT_THAT(words, ::testing::Contains("Watch to the end for your reward"));
    // The X is there after one second, where an interstitial would still be counting down.
    EXPECT_THAT(words, ::testing::Contains("X"));
    EXPECT_THAT(words, ::testing::Each(::testing::Not(::testing::HasSubstr("RewardVideo"))));
    // Makes 31 seconds in all, past the video's 30, so it ends by itself without a click.
    run_seconds(30.0f);
    screen.refresh();
    EXPECT_FALSE(screen.covers_game);
}

}  // namespace
}  // namespace services
