#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "mission/GameManager.h"
#include "scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

bool has_error(engine::World& world) {
    for (const engine::LogLine& line : world.log().lines()) {
        if (line.level == engine::LogLevel::error) return true;
    }
    return false;
}

// A copy of the game's data folder that the game reads instead of the shipped one while the test
// runs, so the test may spoil it.
class DataFolderCopy {
public:
    DataFolderCopy()
        : shipped_(kit::data_folder()),
          folder_(fs::temp_directory_path() / ("tamberlo-scene-data-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::copy(shipped_, folder_, fs::copy_options::recursive);
        setenv("TAMBERLO_DATA_DIR", folder_.c_str(), 1);
    }
    ~DataFolderCopy() {
        unsetenv("TAMBERLO_DATA_DIR");
        fs::remove_all(folder_);
    }
    DataFolderCopy(const DataFolderCopy&) = delete;
    DataFolderCopy& operator=(const DataFolderCopy&) = delete;

    void spoil(const std::string& file) const { std::ofstream(folder_ / file) << "{ not json"; }

private:
    fs::path shipped_;
    fs::path folder_;
};

// Every mission and every visit to the menu builds its scene anew; the data files behind them are
// read once and kept, so a scene load costs no file reading and parsing.
TEST(SceneDataTest, ScenesReadTheirDataFilesOnceAndKeepThem) {
    const char* shipped_choice = std::getenv("TAMBERLO_DATA_DIR");
    ASSERT_EQ(shipped_choice, nullptr) << "the test replaces the data folder itself";
    const DataFolderCopy data;
    engine::World world;
    GameManager::reset_run();
    add_game_scenes(world.build_list());
    house_ad_settings(world).web_space = "off";
    world.open_scene_now("1");
    world.open_scene_now("main_menu");
    ASSERT_FALSE(has_error(world));

    for (const char* file : {"shop.json", "levels.json", "mission_map.json"}) data.spoil(file);
    world.open_scene_now("1");
    EXPECT_NE(world.find_object("wavesystem"), nullptr);
    world.open_scene_now("main_menu");
    EXPECT_FALSE(has_error(world));

    engine::World fresh_run;
    add_game_scenes(fresh_run.build_list());
    fresh_run.open_scene_now("1");
    EXPECT_TRUE(has_error(fresh_run)) << "a new run reads the files again";
}

}  // namespace
