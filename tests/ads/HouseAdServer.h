#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/Get_Data_From_Server.h"
#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SamplePictures.h"

// A house-ad web space on 127.0.0.1 and a world whose ads object downloads from it.
struct HouseAdServer {
    HouseAdServer();

    // The sixteen games "com.pub.gamea" ("Game 1") to "com.pub.gamep" and the five picture games
    // "com.pub.picone" to "com.pub.picfive".
    static std::string whole_catalogue();
    static std::string picture_bytes();
    // Serves the whole web space: catalogue, a 512x512 atlas and the five pictures.
    void serve_everything();
    Get_Data_From_Server& add_downloader();
    // Frames, a millisecond apart in real time, until the condition holds; false after 10000.
    bool run_until(const std::function<bool()>& done);
    // Frames until every request is answered and taken up.
    bool settle();
    std::string path(const std::string& file) const { return "/tmb/" + file; }
    std::string game_path(const std::string& file) const {
        return "/tmb/com.tamberlo.game/" + file;
    }

    test_support::LocalHttpServer server;
    engine::World world;
    engine::Scene& scene = world.create_scene("s");
};
