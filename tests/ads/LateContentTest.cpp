/*
 * Starts a scene whose ad views hold built-in content, lets downloaded house ads arrive
 * afterwards, and compares the views with the downloader. The order of steps is what is tested:
 * the views are added and run for one frame, so they have started, and only then does settle() let
 * the content come in. The second test switches its view off before settling and on again
 * afterwards, to tell being notified from looking on activation.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/Custom_Interstitial.h"
#include "ads/custom_banner_timer.h"
#include "ads/native_icon_ad.h"
#include "tests/ads/HouseAdServer.h"

namespace {

// House-ad content that arrives while a scene is already showing its views reaches them there,
// without waiting for the next scene or activation.
class LateContent : public ::testing::Test, protected HouseAdServer {
protected:
    template <class View>
    static void fill_games(View& view) {
        // The first test reads slots 1 to 16, so the lists need 17 entries. The built-in value
        // marks a slot that was not replaced.
        view.game_images.assign(17, std::make_shared<engine::Sprite>("built-in"));
        view.game_names.assign(17, "Built-in");
        view.games_links.assign(17, "built-in link");
    }
};

TEST_F(LateContent, PicturesAndIconsThatArriveAfterTheSceneStartedAreShownInIt) {
    serve_everything();
    Get_Data_From_Server& downloader = add_downloader();
    engine::SceneObject& holder = scene.create_object("house_interstitial");
    auto& interstitial = holder.add<Custom_Interstitial>();
    interstitial.inst_images.assign(6, std::make_shared<engine::Texture>("built-in", 4, 4));
    interstitial.links.assign(6, "built-in link");
    engine::SceneObject& banner_holder = scene.create_object("custom_banner");
    auto& banner = banner_holder.add<custom_banner_timer>();
    fill_games(banner);
    engine::SceneObject& icon_holder = scene.create_object("icon_ad");
    auto& icon_ad = icon_holder.add<native_icon_ad>();
    fill_games(icon_ad);
    world.run_frame();
    ASSERT_FALSE(downloader.NativeIconGot) << "the content came before the scene started";

    ASSERT_TRUE(settle());
    ASSERT_TRUE(downloader.Selected_Inst_images[1]);
    EXPECT_EQ(interstitial.inst_images[1], downloader.Selected_Inst_images[1]);
    EXPECT_EQ(interstitial.links[1], downloader.Selected_inst_links[1]);
    // Slot 3 keeps its built-in picture, which shows that arriving content replaces single slots
    // and does not clear the list.
    EXPECT_EQ(interstitial.inst_images[3]->name(), "built-in");
    ASSERT_TRUE(downloader.NativeIconGot);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(banner.game_images[k], downloader.native_images[k]) << k;
        EXPECT_EQ(banner.game_names[k], downloader.native_names[k]) << k;
        EXPECT_EQ(icon_ad.games_links[k], downloader.native_links[k]) << k;
    }
}

// A view that is not showing is not told; it takes what is there when it shows again.
TEST_F(LateContent, AViewThatIsNotActiveTakesTheContentWhenItIsActivatedAgain) {
    serve_everything();
    Get_Data_From_Server& downloader = add_downloader();
    engine::SceneObject& icon_holder = scene.create_object("icon_ad");
    auto& icon_ad = icon_holder.add<native_icon_ad>();
    fill_games(icon_ad);
    world.run_frame();
    icon_holder.set_active(false);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(downloader.NativeIconGot);
    // Still built-in although the downloader has the icons by now. No frame runs before the last
    // check, so the change there can come only from the activation.
    EXPECT_EQ(icon_ad.game_names[1], "Built-in");
    icon_holder.set_active(true);
    EXPECT_EQ(icon_ad.game_names[1], downloader.native_names[1]);
}

}  // namespace
