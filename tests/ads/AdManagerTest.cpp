/*
 * Checks how the ad manager chooses between a network video, the house ad and nothing at all, and
 * how a rewarded video reaches the offer waiting for it. Each test gets a new world with its own
 * manager, adapter and network. Requests go in through the manager, and results are read from the
 * network's playing ad, the house view counters and the two probes. Tests that need a video call
 * start_network first, since the ads load only then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/read_date.h"
#include "engine/app/AppFacts.h"
#include "tests/ads/AdsFixture.h"

namespace {

using services::AdResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Inheriting the fixture lets the test bodies use its members, such as manager and network,
// directly.
class AdManagerTest : public ::testing::Test, public AdsFixture {};

// While the release date holds ads back, a date-checked request must not fall back to the house ad
// either. The same exit request shows its video once dev_release is set.
TEST_F(AdManagerTest, DateCheckedMomentsWaitForTheReleaseDate) {
    start_network();
    for (auto type : {INTERSTITIALTYPE::SettingsInterstitial, INTERSTITIALTYPE::ExitInterstitial}) {
        manager.ShowInterstitial(type, true);
        EXPECT_EQ(playing(), "none");
        EXPECT_EQ(house_interstitials, 0);
    }
    read_date::dev_release = true;
    manager.ShowInterstitial(INTERSTITIALTYPE::ExitInterstitial, true);
    EXPECT_EQ(playing(), "MainMenuInstAd");
    EXPECT_THAT(counting.kinds, ElementsAre("vantix"));
}

TEST_F(AdManagerTest, EachMomentShowsItsPlacementWhenReadyAndTheHouseAdOtherwise) {
    struct Case {
        INTERSTITIALTYPE type;
        const char* placement;
    };
    start_network();
    for (const Case& c : {Case{INTERSTITIALTYPE::SettingsInterstitial, "MainMenuInstAd"},
                          Case{INTERSTITIALTYPE::LevelStartInterstitial, "LevelStartInstAd"},
                          Case{INTERSTITIALTYPE::PauseInterstitial, "LevelStartInstAd"},
                          Case{INTERSTITIALTYPE::LevelEndInterstitial, "video"}}) {
        network.set_fill(services::VideoAdNetwork::Fill::always);
        manager.ShowInterstitial(c.type, false);
        EXPECT_EQ(playing(), c.placement);
        // The video has to end before the second request, otherwise the "none" expected below
        // could not tell a refused video from the one still playing.
        end_ad(AdResult::skipped);
        network.set_fill(services::VideoAdNetwork::Fill::never);
        const int house_before = house_interstitials;
        manager.ShowInterstitial(c.type, false);
        EXPECT_EQ(playing(), "none");
        EXPECT_EQ(house_interstitials, house_before + 1);
    }
    // Four videos and four house ads were shown, yet there are four entries: house ads are not
    // counted here.
    EXPECT_THAT(counting.kinds, ElementsAre("vantix", "vantix", "vantix", "vantix"));
}

// The network is started first, so the missing connection is what stops the requests. The house
// ads stay away too, although the fixture could show them.
TEST_F(AdManagerTest, OfflineRequestsAreDropped) {
    start_network();
    world.app().set_network_reachable(false);
    manager.ShowInterstitial(INTERSTITIALTYPE::LevelStartInterstitial, false);
    manager.ShowInterstitial(INTERSTITIALTYPE::SimpleInterstitial, false);
    manager.ShowBanner(BANNERTYPE::LevelLoadBanner);
    EXPECT_EQ(playing(), "none");
    EXPECT_EQ(house_interstitials, 0);
    EXPECT_EQ(banner_shows, 0);
    EXPECT_THAT(counting.kinds, IsEmpty());
    EXPECT_FALSE(manager.IsRewardedVideiLoaded_Victory());
    EXPECT_FALSE(manager.IsRewardedVideiLoaded_NotEnoughCoins());
}

TEST_F(AdManagerTest, TypesOutsideTheWalksGoStraightToTheHouseInterstitial) {
    start_network();
    // The casts reach values that no source list is expected to handle; each of the four raises
    // the house counter by one.
    for (int type : {5, 6, -1, 42}) {
        manager.ShowInterstitial(static_cast<INTERSTITIALTYPE>(type), false);
    }
    EXPECT_EQ(playing(), "none");
    EXPECT_EQ(house_interstitials, 4);
    // With the date check on, even the direct route to the house ad is held back, so the count
    // stays at 4.
    manager.ShowInterstitial(INTERSTITIALTYPE::SimpleInterstitial, true);
    EXPECT_EQ(house_interstitials, 4);
}

TEST_F(AdManagerTest, TheSourceListDecidesWhatIsTried) {
    struct Case {
        std::vector<std::string> sources;
        bool network_filled;
        const char* playing;
        int house;
    };
    start_network();
    // The list is tried in order and stops at the first source that shows something. An unfilled
    // "Vantix" moves on to the next entry, so two of them show nothing, while "Server" brings the
    // house ad even ahead of a filled "Vantix". Names are case-sensitive: "vantix" is not the
    // network and ends in the house ad.
    for (const Case& c :
         {Case{{"Server", "Vantix"}, true, "none", 1}, Case{{"Vantix", "Vantix"}, false, "none", 0},
          Case{{}, true, "none", 0}, Case{{"Vantix", ""}, false, "none", 1},
          Case{{"vantix", "Vantix"}, true, "none", 1},
          Case{{"Vantix", "Server"}, true, "LevelStartInstAd", 0}}) {
        network.set_fill(c.network_filled ? services::VideoAdNetwork::Fill::always
                                          : services::VideoAdNetwork::Fill::never);
        manager.LevelLoadInitPriority = c.sources;
        house_interstitials = 0;
        manager.ShowInterstitial(INTERSTITIALTYPE::LevelStartInterstitial, false);
        EXPECT_EQ(playing(), c.playing) << ::testing::PrintToString(c.sources);
        EXPECT_EQ(house_interstitials, c.house) << ::testing::PrintToString(c.sources);
        // Leaves the network idle for the next case, whose expected "none" would otherwise meet
        // this case's video.
        network.end_playing(AdResult::skipped);
    }
}

TEST_F(AdManagerTest, EveryBannerTypeRestartsTheHouseBanner) {
    for (int type = 0; type <= 5; ++type) {
        // Raised before each call, so the check below proves that ShowBanner lowered it. Six types
        // give six hides and six shows.
        AdManager::IsBannerOnScreen = true;
        manager.ShowBanner(static_cast<BANNERTYPE>(type));
        EXPECT_FALSE(AdManager::IsBannerOnScreen);
    }
    EXPECT_EQ(banner_hides, 6);
    EXPECT_EQ(banner_shows, 6);
}

// The network is never started here, so no video can be ready. The target is set beforehand to
// show that the request itself clears it, even when nothing plays.
TEST_F(AdManagerTest, ARewardedShowWithoutAVideoClearsTheTargetAndCountsNothing) {
    manager.DoubleCoinsButtonObj = &offer_object;
    manager.ShowRewardVideoAd_Victory();
    EXPECT_EQ(manager.DoubleCoinsButtonObj.get(), nullptr);
    EXPECT_EQ(playing(), "none");
    EXPECT_THAT(counting.kinds, IsEmpty());
}

TEST_F(AdManagerTest, AVideoWatchedToTheEndCompletesTheTargetOnce) {
    start_network();
    manager.ShowRewardVideoAd_NotEnoughCoins();
    // The target must follow the show request, because showing clears the previous target.
    manager.set_rewarded_target(&offer_object);
    EXPECT_EQ(playing(), "AddCoinsRewardVideo");
    EXPECT_THAT(counting.kinds, ElementsAre("reward"));
    // The 1801 frames let the video run out by itself, so the reward arrives through the network's
    // own ending rather than through end_ad.
    for (int frame = 0; frame < 30 * 60 + 1; ++frame) world.run_frame();
    EXPECT_EQ(offer.completed, 1);
    EXPECT_EQ(manager.DoubleCoinsButtonObj.get(), nullptr);
    // A second finished result has nobody left to reward.
    vantix.ad_finished("AddCoinsRewardVideo", AdResult::finished);
    EXPECT_EQ(offer.completed, 1);
}

TEST_F(AdManagerTest, ASkippedOrFailedVideoGrantsNothingAndKeepsTheTarget) {
    start_network();
    for (AdResult result : {AdResult::skipped, AdResult::failed}) {
        manager.ShowRewardVideoAd_Victory();
        manager.set_rewarded_target(&offer_object);
        end_ad(result);
        // The offer stays registered after either result, which is what lets a later ad complete
        // it. The next round's show clears it, so it is set again each time.
        EXPECT_EQ(manager.DoubleCoinsButtonObj.get(), &offer_object);
        world.run_frame();
    }
    EXPECT_EQ(offer.completed, 0);
    EXPECT_EQ(offer.ended_without_reward, 2);
    // Whichever ad ends watched to the end completes the waiting offer: here the level end's.
    manager.ShowInterstitial(INTERSTITIALTYPE::LevelEndInterstitial, false);
    // An interstitial request does not clear the target as a rewarded one does, so the offer is
    // still waiting when this ad finishes.
    EXPECT_EQ(playing(), "video");
    end_ad(AdResult::finished);
    EXPECT_EQ(offer.completed, 1);
}

TEST_F(AdManagerTest, ReadinessIsLoggedForEveryQuestionEvenOfAnUnknownPlacement) {
    start_network();
    // Drops the lines written during the start, so the two counted below belong to the two
    // questions.
    world.log().clear();
    EXPECT_FALSE(vantix.IsPlacementReady("nowhere"));
    EXPECT_TRUE(vantix.IsPlacementReady("video"));
    // Stops the test on a wrong count, before the first line is read from a list that may be
    // empty.
    ASSERT_EQ(world.log().lines().size(), 2u);
    EXPECT_EQ(world.log().lines()[0].text, "video ad placement nowhere is not ready");
}

TEST_F(AdManagerTest, TestModeFollowsTheBuildKindAndTheNetworkStartsOnce) {
    // Set to the opposite of the expected value, so the check shows that starting overwrote it.
    vantix.TestingMode = true;
    start_network();
    EXPECT_FALSE(vantix.TestingMode);
    manager.ShowInterstitial(INTERSTITIALTYPE::LevelEndInterstitial, false);
    ASSERT_NE(network.playing(), nullptr);
    EXPECT_FALSE(network.playing()->test_ad);

    // A second fixture brings its own world and network, so the first start cannot affect it. The
    // build kind is set before the start, because the mode is taken from it then.
    AdsFixture development;
    development.world.app().set_development_build(true);
    development.start_network();
    EXPECT_TRUE(development.vantix.TestingMode);
    development.manager.ShowInterstitial(INTERSTITIALTYPE::LevelEndInterstitial, false);
    ASSERT_NE(development.network.playing(), nullptr);
    EXPECT_TRUE(development.network.playing()->test_ad);
    // Repeating the call must end before the network is started again, which would leave the
    // message below in the log.
    development.manager.InitializeAds();
    EXPECT_FALSE(development.world.log().contains(
        "video ads: already started; a second start changes nothing"));
}

}  // namespace
