/*
 * Checks which address a press on the button opens and when the button hides. The fixture adds the
 * downloader to the scene before any button exists, and address openings are recorded in a list
 * instead of leaving the game. With no game links filled in, a press goes to the shared more-games
 * link; with slots 1 to 5 filled, it goes to one of those.
 */
#include "menus/Top_new_games.h"

#include <gtest/gtest.h>

#include "ads/Get_Data_From_Server.h"
#include "ads/HouseAdSettings.h"
#include "engine/app/AddressOpener.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "menus/links.h"
#include "tests/menus/MenuFixture.h"

namespace {

class TopNewGames : public ::testing::Test {
protected:
    TopNewGames() {
        house_ad_settings(world).web_space = "off";
        world.set_address_opener(std::make_unique<AddressLog>(opened));
        engine::SceneObject& ads = scene.create_object("ads_obj");
        downloader = &ads.add<Get_Data_From_Server>();
    }

    // Runs one frame after adding the button, so its start-up is over before a test presses it.
    // Downloader slots and the network state therefore have to be set before this call.
    Top_new_games& button() {
        auto& top = scene.create_object("top_new_game_button").add<Top_new_games>();
        world.run_frame();
        return top;
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("main_menu");
    Get_Data_From_Server* downloader = nullptr;
    std::vector<std::string> opened;
};

TEST_F(TopNewGames, BeforeTheCatalogueOpensThePublishersPage) {
    button().open_top_new_game();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], links::more_games_link1);
}

// Which game comes up is left open: each recorded address only has to start with "game ". An empty
// address or the publisher's page would fail that.
TEST_F(TopNewGames, OpensOneOfTheInterstitialGames) {
    for (int u = 1; u <= 5; ++u) {
        downloader->top_new_games_links[static_cast<std::size_t>(u)] = "game " + std::to_string(u);
    }
    Top_new_games& top = button();
    for (int i = 0; i < 20; ++i) top.open_top_new_game();
    for (const std::string& address : opened) EXPECT_EQ(address.substr(0, 5), "game ");
}

TEST_F(TopNewGames, OfflineTheButtonHides) {
    world.app().set_network_reachable(false);
    EXPECT_FALSE(button().object().active_self());
}

}  // namespace
