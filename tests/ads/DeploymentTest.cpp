/*
 * Checks the account table from both ends: reading and validating its JSON, and a downloader
 * picking its row by number. A broken rule makes parse_ads_deployment throw, while a failed
 * read_ads_deployment reports through the problem field and still returns a table. The downloader
 * tests run without a network and set account_is while the object is inactive, because activation
 * is when the row is taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ads/AdsDeployment.h"
#include "ads/Get_Data_From_Server.h"
#include "engine/core/World.h"
#include "kit/DataFiles.h"

namespace {

// A deployment of 43 accounts; the one given replaces account 5.
std::string deployment_with(const std::string& account_five, const std::string& chosen = "0") {
    std::string rows;
    for (int i = 0; i < publisher_account_count; ++i) {
        rows += i ? "," : "";
        rows +=
            i == 5 ? account_five : R"({"code": "a)" + std::to_string(i) + R"(", "web_link": ""})";
    }
    // The chosen account is spliced in without quotes and so arrives as a JSON number: 43 is one
    // past the last index, 42, and -1 lies below the first.
    return R"({"vantix_game_id": "4821937", "account": )" + chosen + R"(, "accounts": [)" + rows +
           "]}";
}

TEST(AdsDeploymentTest, TheShippedTableHas43AccountsOf26WithoutWebSpace) {
    const AdsDeployment deployment =
        read_ads_deployment(kit::data_folder() / "ads_deployment.json");
    EXPECT_EQ(deployment.problem, "");
    ASSERT_EQ(deployment.accounts.size(), 43u);
    EXPECT_FALSE(deployment.vantix_game_id.empty());
    const auto without =
        std::count_if(deployment.accounts.begin(), deployment.accounts.end(),
                      [](const PublisherAccount& a) { return a.web_link.empty(); });
    EXPECT_EQ(without, 26);
}

TEST(AdsDeploymentTest, RefusesAccountsOutsideTheRules) {
    // A well-formed row goes through the same helper first, so the refusals below come from the
    // changed value and not from the surrounding JSON.
    EXPECT_NO_THROW(parse_ads_deployment(
        deployment_with(R"({"code": "ab12", "web_link": "https://ads.example/ab12/"})")));
    // The first seven break a row: an upper-case letter, a single character, eleven characters, a
    // link without its final slash, a file scheme, a space, a missing web_link. The other four
    // give an account number outside 0 to 42, an empty table, or a top level that is no object.
    const std::string faults[] = {
        deployment_with(R"({"code": "A1", "web_link": ""})"),
        deployment_with(R"({"code": "x", "web_link": ""})"),
        deployment_with(R"({"code": "toolongcode", "web_link": ""})"),
        deployment_with(R"({"code": "ab", "web_link": "https://ads.example/ab"})"),
        deployment_with(R"({"code": "ab", "web_link": "file:///etc/"})"),
        deployment_with(R"({"code": "ab", "web_link": "https://ads.example/a b/"})"),
        deployment_with(R"({"code": "ab"})"),
        deployment_with(R"({"code": "ab", "web_link": ""})", "43"),
        deployment_with(R"({"code": "ab", "web_link": ""})", "-1"),
        R"({"vantix_game_id": "1", "account": 0, "accounts": []})",
        "[1, 2]",
    };
    for (const std::string& fault : faults) {
        EXPECT_THROW(parse_ads_deployment(fault), std::invalid_argument) << fault;
    }
}

TEST(AdsDeploymentTest, AFileThatCannotBeReadGivesAnEmptyTableAndSaysWhy) {
    const AdsDeployment deployment = read_ads_deployment("no/such/deployment.json");
    EXPECT_NE(deployment.problem, "");
    // The table keeps its full length after a failed read, so an account number from 0 to 42 still
    // indexes a row.
    EXPECT_EQ(deployment.accounts.size(), 43u);
    EXPECT_EQ(deployment.vantix_game_id, "");
}

// Offline, so the account's web space is taken but never asked.
class DownloaderTest : public ::testing::Test {
protected:
    DownloaderTest() { world.app().set_network_reachable(false); }

    engine::World world;
    engine::Scene& scene = world.create_scene("preloading");
};

TEST_F(DownloaderTest, TagsAndKeepsTheAdsObjectAndTakesItsAccountRow) {
    engine::SceneObject& ads = scene.create_object("ads");
    ads.set_active(false);
    auto& downloader = ads.add<Get_Data_From_Server>();
    const auto& chosen = ads_deployment().accounts[3];
    downloader.account_is = static_cast<account>(3);
    ads.set_active(true);
    EXPECT_EQ(ads.tag(), "ads_obj");
    EXPECT_EQ(&ads.scene(), &world.survivors());
    EXPECT_EQ(downloader.account_name_is, chosen.code);
    EXPECT_EQ(downloader.MyWebLink, chosen.web_link);
    // Slot 0 holds no entry, so 17 means sixteen games, 6 means five pictures and 3 means two
    // selected pictures.
    EXPECT_EQ(downloader.native_names.size(), 17u);
    EXPECT_EQ(downloader.native_images.size(), 17u);
    EXPECT_EQ(downloader.inst_links.size(), 6u);
    EXPECT_EQ(downloader.Inst_images.size(), 6u);
    EXPECT_EQ(downloader.Selected_Inst_images.size(), 3u);
    EXPECT_EQ(downloader.Selected_inst_links.size(), 3u);
    EXPECT_EQ(downloader.PreRandVal, -1);
    EXPECT_FALSE(downloader.LinksGot);

    world.create_scene("main_menu");
    EXPECT_EQ(world.find_with_tag("ads_obj"), &ads);
}

TEST_F(DownloaderTest, AnAccountOutsideTheTableHasNoCodeAndNoWebSpace) {
    engine::SceneObject& ads = scene.create_object("ads");
    ads.set_active(false);
    auto& downloader = ads.add<Get_Data_From_Server>();
    downloader.account_is = static_cast<account>(57);
    ads.set_active(true);
    EXPECT_EQ(downloader.account_name_is, "");
    EXPECT_EQ(downloader.MyWebLink, "");
    EXPECT_TRUE(world.log().contains("ads: no account number 57 in the account table"));
}

}  // namespace
