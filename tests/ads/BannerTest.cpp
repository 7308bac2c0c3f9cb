/*
 * Checks the watchdog that switches the house banner on or off at fixed frame intervals, and the
 * banner manager that comes into being on first use. The watchdog tests run a number of frames and
 * compare the frame numbers a probe wrote down. Their input is the static
 * AdManager::IsBannerOnScreen, which the fixture resets before and after a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdManager.h"
#include "ads/BannerHandlerScript.h"
#include "ads/BannerManager.h"
#include "engine/core/World.h"

namespace {

// Stands in for the house banner: the frame numbers of the watchdog's calls.
class HouseBannerProbe : public HouseBanner {
public:
    ENGINE_DESCRIBED(HouseBannerProbe)
    std::vector<std::uint64_t> switched_on;
    std::vector<std::uint64_t> switched_off;
    void close_btn_banner() override { switched_off.push_back(world().clock().frame_count()); }
    void on_btn_banner() override { switched_on.push_back(world().clock().frame_count()); }
};

ENGINE_DESCRIBE(HouseBannerProbe) {}

class BannerWatchdog : public ::testing::Test {
protected:
    BannerWatchdog() { AdManager::IsBannerOnScreen = false; }
    ~BannerWatchdog() override { AdManager::IsBannerOnScreen = false; }

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("menu");
    engine::SceneObject& holder = scene.create_object("custom_banner");
    HouseBannerProbe& banner = holder.add<HouseBannerProbe>();
    BannerHandlerScript& watchdog = holder.add<BannerHandlerScript>();
};

TEST_F(BannerWatchdog, ChecksOnTheSixtiethFrameAndThenEveryFiftyNine) {
    watchdog.banner_script = &banner;
    // The 178 frames end exactly on the third check: 60, then 60 + 59 = 119, then 119 + 59 = 178.
    // One frame fewer would record only two calls.
    run_frames(60 + 59 + 59);
    EXPECT_EQ(banner.switched_on, (std::vector<std::uint64_t>{60, 119, 178}));
    EXPECT_TRUE(banner.switched_off.empty());
    EXPECT_TRUE(world.log().contains("own banner switched on: no network banner is showing"));
}

TEST_F(BannerWatchdog, SwitchesTheHouseBannerOffWhileANetworkBannerShows) {
    watchdog.banner_script = &banner;
    AdManager::IsBannerOnScreen = true;
    run_frames(60);
    EXPECT_EQ(banner.switched_off, (std::vector<std::uint64_t>{60}));
    EXPECT_TRUE(banner.switched_on.empty());
}

TEST_F(BannerWatchdog, WithoutABannerItOnlyCountsAndStopsWhenTold) {
    run_frames(100);
    // With no banner assigned the count is not reset at zero: 60 less one for each of 100 frames
    // leaves -40.
    EXPECT_EQ(watchdog.count, 60 - 100);
    watchdog.banner_script = &banner;
    // A banner is assigned now, so only this flag holds the watchdog back. It stops the counting
    // too, which is why the count still stands at -40 after another 100 frames.
    watchdog.CanDoCHeck = false;
    run_frames(100);
    EXPECT_TRUE(banner.switched_on.empty());
    EXPECT_EQ(watchdog.count, 60 - 100);
}

TEST(BannerManagerTest, TheFirstUseMakesTheBannerManagerThatOutlivesSceneLoads) {
    engine::World world;
    world.create_scene("store");
    // Drops an instance that an earlier user may have left, so that the next Instance() call has
    // to make one in this world.
    BannerManager::set_Instance(nullptr);
    BannerManager* first = BannerManager::Instance();
    ASSERT_NE(first, nullptr);
    first->Hide_Banner();
    engine::SceneObject* holder = world.find_object("Banner Manager");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(&holder->scene(), &world.survivors());
    EXPECT_EQ(BannerManager::Instance(), first);

    int hides = 0, shows = 0;
    const auto hide = BannerManager::On_Hide_Custom_Banner.add([&] { ++hides; });
    const auto show = BannerManager::On_Show_Custom_Banner.add([&] { ++shows; });
    first->TurnCustomBannerOff();
    first->TurnCustomBannerOn();
    first->TurnCustomBannerOn();
    BannerManager::On_Hide_Custom_Banner.remove(hide);
    BannerManager::On_Show_Custom_Banner.remove(show);
    // Comes after both removals, so it must not raise the hide count above 1.
    first->TurnCustomBannerOff();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 2);
    // The manager lives in this test's world and goes with it; a pointer left in the static would
    // dangle.
    BannerManager::set_Instance(nullptr);
}

}  // namespace
