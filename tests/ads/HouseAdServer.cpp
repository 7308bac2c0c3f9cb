/*
 * Builds the web space and the world that the download tests share. Routes and settings belong
 * before add_downloader(), which starts requesting at once; settle() then runs frames until the
 * replies are used.
 */
#include "tests/ads/HouseAdServer.h"

#include "ads/HouseAdAtlas.h"
#include "engine/net/WebClient.h"
#include "tests/support/BlankPicture.h"

HouseAdServer::HouseAdServer() {
    house_ad_settings(world).web_space = server.url("/tmb/");
    house_ad_settings(world).android_store_page = "https://store/details?id=";
    Get_Data_From_Server::inst_counter = 0;
}

std::string HouseAdServer::whole_catalogue() {
    std::string body;
    for (int k = 1; k <= 16; ++k) {
        // For k = 1 this gives "com.pub.gamea,Game 1," and a line break, and for k = 16 the letter
        // is p.
        body += "com.pub.game" + std::string(1, static_cast<char>('a' + k - 1)) + ",Game " +
                std::to_string(k) + ",\n";
    }
    return body + "com.pub.picone,com.pub.pictwo,com.pub.picthree,com.pub.picfour,com.pub.picfive";
}

std::string HouseAdServer::picture_bytes() {
    // PNG data contains zero bytes, so the length is passed explicitly.
    return std::string(reinterpret_cast<const char*>(test_support::tiny_png),
                       sizeof test_support::tiny_png);
}

void HouseAdServer::serve_everything() {
    server.route(game_path("compaign.html"), {200, whole_catalogue()});
    server.route(game_path("ads.jpg"), {200, test_support::blank_png(atlas_side, atlas_side)});
    for (int n = 1; n <= 5; ++n) {
        server.route(path("inst/" + std::to_string(n) + ".jpg"), {200, picture_bytes()});
    }
}

Get_Data_From_Server& HouseAdServer::add_downloader() {
    engine::SceneObject& ads = scene.create_object("ads_obj");
    return ads.add<Get_Data_From_Server>();
}

bool HouseAdServer::run_until(const std::function<bool()>& done) {
    for (int frame = 0; frame < 10000; ++frame) {
        if (done()) return true;
        world.run_frame();
        // Gives the replies real time to arrive between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

bool HouseAdServer::settle() {
    engine::WebQuietFrames quiet(world.web());
    // One quiet frame is not enough, since a finished reply may lead to another request.
    return run_until([&] { return quiet.observe() >= 3; });
}
