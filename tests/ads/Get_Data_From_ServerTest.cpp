/*
 * Runs the downloader against a real local HTTP server and checks what it requested, what it
 * stored and what it logged. Adding a downloader starts the catalogue request; a full catalogue
 * leads on to the icon atlas and one interstitial picture, and ServerCalling can start whatever
 * has not come yet. Tests set up routes, add the downloader, then call settle() so that the
 * replies are taken up before anything is checked. The picture count, inst_counter, is static and
 * outlives a downloader, so it is set back wherever a test compares it.
 */
#include "ads/Get_Data_From_Server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ads/HouseAdAtlas.h"
#include "ads/HouseAdCatalogue.h"
#include "ads/ServerCalling.h"
#include "tests/ads/HouseAdServer.h"

namespace {

using test_support::Route;

// The picture numbers the downloader asked the web space for, in order.
std::vector<int> picture_numbers(const test_support::LocalHttpServer& server) {
    std::vector<int> numbers;
    for (const auto& request : server.requests()) {
        // The prefix is ten characters long, so index 10 is the picture's digit: "/tmb/inst/3.jpg"
        // gives 3. This reads one digit only, which is enough for pictures 1 to 5.
        if (request.path.starts_with("/tmb/inst/")) numbers.push_back(request.path[10] - '0');
    }
    return numbers;
}

// The test framework builds a new fixture for each test, so the server, world and routes start
// afresh and the HouseAdServer constructor resets the static counter.
class Downloads : public ::testing::Test, protected HouseAdServer {};

TEST_F(Downloads, TakeTheCatalogueTheAtlasAndOnePicture) {
    serve_everything();
    Get_Data_From_Server& downloader = add_downloader();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(downloader.LinksGot);
    EXPECT_TRUE(downloader.NativeIconGot);
    EXPECT_EQ(downloader.native_names[1], "Game 1");
    EXPECT_EQ(downloader.native_links[16], "https://store/details?id=com.pub.gamep");
    EXPECT_EQ(downloader.native_names[0], "");
    for (int k = 1; k <= 16; ++k) {
        ASSERT_TRUE(downloader.native_images[k]) << k;
        EXPECT_EQ(downloader.native_images[k]->area(), atlas_icon_area(k));
    }
    // The picture games are stored in the reverse of their catalogue order: picfive, last in the
    // catalogue, lands in slot 1, and picone, the first, in slot 5.
    EXPECT_EQ(downloader.inst_links[1], "https://store/details?id=com.pub.picfive");
    EXPECT_EQ(downloader.top_new_games_links[5], "https://store/details?id=com.pub.picone");
    ASSERT_EQ(Get_Data_From_Server::inst_counter, 1);
    const std::vector<int> asked = picture_numbers(server);
    // Stops the test here if no picture was requested, because asked[0] is used below as a value
    // and as an index.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(downloader.PreRandVal, asked[0]);
    EXPECT_TRUE(downloader.Selected_Inst_images[1]);
    EXPECT_EQ(downloader.Inst_images[1], downloader.Selected_Inst_images[1]);
    // Picture numbers follow the catalogue order, unlike the slots of inst_links. If picture 1 was
    // drawn, the selected link must be picone, although inst_links[1] holds picfive.
    const char* games[] = {"", "picone", "pictwo", "picthree", "picfour", "picfive"};
    EXPECT_EQ(downloader.Selected_inst_links[1],
              std::string("https://store/details?id=com.pub.") + games[asked[0]]);
}

TEST_F(Downloads, ATwoTokenCatalogueFetchesNothingMoreUntilServerCallingAsks) {
    serve_everything();
    // Replaces the full catalogue with a single game of two tokens. The atlas and the pictures
    // stay available, so the lone request counted below is the downloader's choice and not a
    // failure to reach them.
    server.route(game_path("compaign.html"), {200, "com.pub.one,One"});
    Get_Data_From_Server& downloader = add_downloader();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(downloader.LinksGot);
    EXPECT_EQ(downloader.native_names[1], "One");
    EXPECT_EQ(downloader.native_names[2], "");
    EXPECT_EQ(server.requests().size(), 1u);

    // The catalogue is already in, so ServerCalling brings only the two missing parts: the atlas
    // and one picture.
    scene.create_object("server_calling").add<ServerCalling>();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.count_requests(game_path("ads.jpg")), 1u);
    EXPECT_EQ(picture_numbers(server).size(), 1u);
    EXPECT_TRUE(downloader.NativeIconGot);
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 1);
}

TEST_F(Downloads, ServerCallingStartsTheCatalogueAgainWhenItNeverCame) {
    Get_Data_From_Server& downloader = add_downloader();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(downloader.LinksGot);
    // Routes appear only after the first attempt has ended, so LinksGot is still false when
    // ServerCalling runs and the whole chain has to start from the catalogue.
    serve_everything();
    scene.create_object("server_calling").add<ServerCalling>();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(downloader.LinksGot);
    EXPECT_TRUE(downloader.NativeIconGot);
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 1);
}

TEST_F(Downloads, PictureRequestsNeverAskTwiceInARowAndAThirdIsKeptButNotSelected) {
    serve_everything();
    Get_Data_From_Server& downloader = add_downloader();
    ASSERT_TRUE(settle());
    // Kept to show that later downloads leave the first selected slot alone: only the first two
    // pictures are selected, and further ones go to Inst_images.
    const engine::TextureRef first = downloader.Selected_Inst_images[1];
    // Each round settles before the next begins, so requests arrive in the order they were drawn.
    // With the picture from the first chain that makes 41 requests and a counter of 41.
    for (int i = 0; i < 40; ++i) {
        downloader.start_sequence(downloader.DownloadInstImage());
        ASSERT_TRUE(settle());
    }
    const std::vector<int> asked = picture_numbers(server);
    ASSERT_EQ(asked.size(), 41u);
    for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_NE(asked[i], asked[i - 1]) << i;
    // With four choices at each draw, an even draw misses a given picture 40 times running with a
    // chance of (3/4)^40, about 1 in 100,000, so the full set can be expected.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 41);
    EXPECT_TRUE(downloader.Inst_images[3]);
    EXPECT_EQ(downloader.Selected_Inst_images[1], first);
    EXPECT_TRUE(downloader.Selected_Inst_images[2]);
    EXPECT_EQ(downloader.Selected_Inst_images.size(), 3u);
}

TEST_F(Downloads, EveryWebFaultEndsItsSequenceQuietly) {
    // A silent route gives no reply to wait for, so those cases end only when the client gives up
    // by itself, and that must happen within the 10000 frames settle() allows.
    world.web().set_limits({2.0, 0.4, 16u << 20, 4096});
    struct Case {
        const char* what;
        Route catalogue;
        Route atlas;
        Route picture;
        bool links, icons;
    };
    const std::string page = "<html>not a picture</html>";
    // Where the catalogue itself fails, the atlas and picture routes are left at their defaults,
    // since the chain stops before them. The last two cases let the catalogue through and break
    // what follows.
    for (const Case& c : {
             Case{"HTTP 500", {500, "down"}, {}, {}, false, false},
             Case{"silence", {200, "", Route::Manner::silent}, {}, {}, false, false},
             Case{"a cut catalogue",
                  {200, whole_catalogue(), Route::Manner::truncated},
                  {},
                  {},
                  false,
                  false},
             Case{"pictures that are none",
                  {200, whole_catalogue()},
                  {200, page},
                  {200, page},
                  true,
                  false},
             Case{"a silent atlas",
                  {200, whole_catalogue()},
                  {200, "", Route::Manner::silent},
                  {404, ""},
                  true,
                  false},
         }) {
        // All cases share one world and one static counter, so the counter, the routes and the log
        // are set anew before each downloader is added.
        Get_Data_From_Server::inst_counter = 0;
        server.route(game_path("compaign.html"), c.catalogue);
        server.route(game_path("ads.jpg"), c.atlas);
        for (int n = 1; n <= 5; ++n)
            server.route(path("inst/" + std::to_string(n) + ".jpg"), c.picture);
        world.log().clear();
        Get_Data_From_Server& downloader = add_downloader();
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(downloader.LinksGot, c.links) << c.what;
        EXPECT_EQ(downloader.NativeIconGot, c.icons) << c.what;
        EXPECT_EQ(Get_Data_From_Server::inst_counter, 0) << c.what;
        for (int k = 1; k <= 16; ++k) EXPECT_FALSE(downloader.native_images[k]) << c.what;
        EXPECT_FALSE(downloader.Selected_Inst_images[1]) << c.what;
        // Web faults are expected in the field, so no line may rise above debug level.
        for (const auto& line : world.log().lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::debug) << c.what << ": " << line.text;
        }
        // A catalogue or an atlas that never came says why, for whoever reads the log.
        const auto said = [this](const std::string& start) {
            const auto& lines = world.log().lines();
            return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
                return line.text.starts_with(start);
            });
        };
        // Exactly one of the two messages appears in each case: the catalogue's when the chain
        // stopped there, the atlas's when the links arrived but the icons did not.
        EXPECT_EQ(said("house ads: no catalogue from"), !c.links) << c.what;
        EXPECT_EQ(said("house ads: no icon atlas from " + server.url(game_path("ads.jpg")) + ": "),
                  c.links)
            << c.what;
        downloader.object().destroy();
        world.run_frame();
    }
}

// A real catalogue is a few kilobytes. One far larger is refused as it arrives, off the main
// thread, and an error line says so; one just inside the limit is still read.
TEST_F(Downloads, ACatalogueFarLargerThanARealOneIsRefusedForItsSize) {
    const auto repeated = [](const std::string& entry, std::size_t times) {
        std::string body;
        for (std::size_t i = 0; i < times; ++i) body += entry;
        return body;
    };
    // Sixty thousand bytes of filler sit between two whole catalogues, which makes a reply far
    // longer than a real one. The assertion below keeps this case honest should the limit be
    // lowered.
    const std::string padded = whole_catalogue() + repeated("x,", 30000) + whole_catalogue();
    ASSERT_LT(padded.size(), largest_catalogue_bytes);
    struct Case {
        const char* what;
        std::string body;
        bool read;
    };
    for (const Case& c : {
             // The entry is 19 bytes long, so 15 MB divided by 19 gives 827,823 copies on one
             // line. The next case has 20 bytes a line and comes to 12.4 million bytes, so size is
             // tested both with and without line breaks.
             Case{"a 15 MB line", repeated("com.pub.gameb,Game,", (15u << 20) / 19), false},
             Case{"620,000 lines", repeated("com.pub.gamec,Game,\n", 620000), false},
             Case{"a 50 MB catalogue", std::string(50u << 20, 'a'), false},
             Case{"a catalogue inside the limit", padded, true},
         }) {
        server.route(game_path("compaign.html"), {200, c.body});
        world.log().clear();
        Get_Data_From_Server& downloader = add_downloader();
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(downloader.LinksGot, c.read) << c.what;
        EXPECT_EQ(world.log().contains("house ads: the catalogue from " +
                                       server.url(game_path("compaign.html")) +
                                       " is refused for its size: the reply is larger than " +
                                       std::to_string(largest_catalogue_bytes) + " bytes"),
                  !c.read)
            << c.what;
        downloader.object().destroy();
        world.run_frame();
    }
}

TEST_F(Downloads, GivesOneOfTheFiveInterstitialGamesOrNothingBeforeTheCatalogue) {
    Get_Data_From_Server& downloader = add_downloader();
    EXPECT_EQ(downloader.get_me_random_inst_link(), "");
    serve_everything();
    // The request made when the downloader was added may have gone out before the routes existed,
    // so the catalogue is asked for again.
    downloader.start_sequence(downloader.DownloadNativeGameID());
    ASSERT_TRUE(settle());
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(downloader.get_me_random_inst_link());
    // Comparison starts at slot 1 because slot 0 is no game; 200 draws over five games make a
    // missed one practically impossible.
    EXPECT_EQ(drawn, std::set<std::string>(downloader.top_new_games_links.begin() + 1,
                                           downloader.top_new_games_links.end()));
}

TEST_F(Downloads, WithoutAWebSpaceEveryRequestFailsAtOnce) {
    // Set before the downloader is added, because the constructor has pointed the setting at the
    // local server and the link is taken on adding.
    house_ad_settings(world).web_space = "off";
    Get_Data_From_Server& downloader = add_downloader();
    EXPECT_EQ(downloader.MyWebLink, "");
    world.run_frame();
    world.run_frame();
    EXPECT_FALSE(downloader.LinksGot);
    EXPECT_EQ(world.web().in_flight(), 0u);
}

}  // namespace
