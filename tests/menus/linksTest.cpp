/*
 * Checks how the game's web addresses are read from a file and which of them end up in the shared
 * static links. A links object copies the addresses of its store into those statics when it
 * starts, and the iOS platform overrides the store choice. The fixture marks the statics
 * beforehand and restores them afterwards, so tests can tell a written link from an untouched one.
 */
#include "menus/links.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "menus/LinkSettings.h"

namespace {

class LinkTable : public testing::Test {
protected:
    // The links are static and outlive each test, so the real ones are kept for TearDown. The
    // marker "before" then shows which links a start left alone.
    void SetUp() override {
        saved_ = {links::rate_us_link, links::more_games_link, links::more_games_link1};
        links::rate_us_link = links::more_games_link = links::more_games_link1 = "before";
    }
    // The indexes follow the order in which SetUp stored the links; a link added there has to be
    // restored here too.
    void TearDown() override {
        links::rate_us_link = saved_[0];
        links::more_games_link = saved_[1];
        links::more_games_link1 = saved_[2];
    }

    // The object stays inactive while the addresses are filled in, and start() then activates it.
    // Otherwise it could start with the addresses it was constructed with.
    links& add_links(game_for store) {
        auto& object = world_.create_scene("main_menu").create_object("links");
        object.set_active(false);
        auto& table = object.add<links>();
        table.plate_form = store;
        table.android_app_link = "android-app";
        table.android_more_games = "android-games";
        table.amazon_app_link = "amazon-app";
        table.amazon_more_games = "amazon-games";
        table.ios_rate_app = "111";
        table.ios_more_app = "222";
        return table;
    }
    void start(links& table) {
        table.object().set_active(true);
        world_.run_frame();
    }

    engine::World world_;

private:
    std::vector<std::string> saved_;
};

TEST_F(LinkTable, TheGamesOwnLinkFileGivesEveryAddress) {
    const LinkSettings& settings = link_settings();
    EXPECT_EQ(settings.problem, "");
    EXPECT_FALSE(settings.addresses.android_app_link.empty());
    EXPECT_FALSE(settings.addresses.privacy_link.empty());
    // A table built without any setup takes its addresses from the settings. The Amazon more-games
    // address is not an entry of its own but the app address with "&showAll=1" added.
    links table;
    EXPECT_EQ(table.amazon_more_games, settings.addresses.amazon_app_link + "&showAll=1");
}

TEST_F(LinkTable, AndroidBuildsRateAndShowGamesOnTheAndroidStore) {
    start(add_links(game_for::android));
    EXPECT_EQ(links::rate_us_link, "android-app");
    EXPECT_EQ(links::more_games_link, "android-games");
    EXPECT_EQ(links::more_games_link1, "android-games");
}

// An Amazon start writes two of the three links. The second more-games link keeps its earlier
// value, which the marker makes visible.
TEST_F(LinkTable, AmazonBuildsKeepTheSecondMoreGamesLink) {
    start(add_links(game_for::amazon));
    EXPECT_EQ(links::rate_us_link, "amazon-app");
    EXPECT_EQ(links::more_games_link, "amazon-games");
    EXPECT_EQ(links::more_games_link1, "before");
}

// The table is set up for Android, yet the platform decides: each link becomes the App Store page
// prefix followed by an id, 111 for rating and 222 for both more-games links.
TEST_F(LinkTable, OnIosTheAppStorePagesWin) {
    world_.app().set_platform(engine::Platform::ios);
    start(add_links(game_for::android));
    const std::string page = link_settings().addresses.ios_app_page;
    EXPECT_EQ(links::rate_us_link, page + "111");
    EXPECT_EQ(links::more_games_link, page + "222");
    EXPECT_EQ(links::more_games_link1, page + "222");
}

TEST(LinkSettingsFile, ADamagedFileLeavesAddressesEmptyAndSaysWhy) {
    const auto folder = std::filesystem::temp_directory_path() / "link_settings_test";
    std::filesystem::create_directories(folder);
    struct FileCase {
        const char* content;
        const char* problem;
    };
    // The byte position counts from one: in "{ not json" byte 4 is the "o", where the text stops
    // being a possible "null". A repeated key is a problem of its own, not a case of the last one
    // winning. In the last case a missing key and a number in place of text both count as no
    // address, while the empty iOS ids are accepted.
    const FileCase cases[] = {
        {"{ not json", "is not JSON (at byte 4)"},
        {R"({"rate_us_link": "a", "rate_us_link": "b"})", "repeats the key \"rate_us_link\""},
        {"[1, 2]", "is not a table of addresses"},
        {R"({"android_app_link": "a", "ios_app_page": 3, "ios_rate_app": "", "ios_more_app": "",
             "amazon_app_link": "b", "privacy_link": "c", "fb_link": "d"})",
         "no address for android_more_games, ios_app_page"},
    };
    for (const FileCase& c : cases) {
        const auto file = folder / "links.json";
        // The stream is a temporary and closes at the end of this statement, so the content is on
        // disk before it is read back.
        std::ofstream(file) << c.content;
        const LinkSettings settings = read_link_settings(file);
        EXPECT_EQ(settings.problem, c.problem) << c.content;
        EXPECT_EQ(settings.addresses.ios_app_page, "");
    }
    EXPECT_EQ(read_link_settings(folder / "missing.json").problem, "cannot be opened");
    std::filesystem::remove_all(folder);
}

}  // namespace
