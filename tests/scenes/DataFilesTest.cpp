// Every data file the game reads, beside its save, answers the same way when something else
// stands in its place: no exception, and the error line it gives for a missing file.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ads/AdsDeployment.h"
#include "ads/HouseAdSettings.h"
#include "engine/anim/MotionLibrary.h"
#include "engine/core/World.h"
#include "kit/WeaponTable.h"
#include "language/LanguageFile.h"
#include "menus/LinkSettings.h"
#include "menus/ShopPrices.h"
#include "mission/LevelData.h"
#include "scenes/mission/MissionMapData.h"
#include "services/AdNetworkSettings.h"
#include "tests/support/FaultyFiles.h"

namespace {

using test_support::FileFault;

// What a loader said about the file at a path: its error line, problem or fault.
using Loader = std::function<std::string(const std::filesystem::path&)>;

// Joins the error lines without a separator. An empty result means that the loader reported no
// error.
std::string error_lines(engine::World& world) {
    std::string lines;
    for (const engine::LogLine& line : world.log().lines()) {
        if (line.level == engine::LogLevel::error) lines += line.text;
    }
    return lines;
}

template <class Load>
Loader logged(Load load) {
    // Builds a new World for each load, so the text returned holds errors of this load and none
    // from an earlier one.
    return [load](const std::filesystem::path& file) {
        engine::World world;
        load(file, world.log());
        return error_lines(world);
    };
}

// One row per data file. The loaders differ in how they report, by log, returned problem or out
// parameter, and each row's function turns that into one string, empty when nothing was wrong.
struct DataFileKind {
    const char* name;
    Loader load;
    // A document that is sound but for one key given twice.
    const char* repeating;
};

// In most rows the repeated key is at the top level. The language row repeats a T element's key
// attribute, and the motion row repeats a curve inside "curves", so nested keys are covered too.
const DataFileKind kinds[] = {
    {"language",
     [](const auto& file) {
         const auto text =
             engine::TextFile::on_disk("english.xml", file, language::largest_language_file);
         const auto table = language::read_language_file(*text);
         // Passes on the first fault alone, which is enough for a document with a single mistake.
         return table.faults.empty() ? std::string() : table.faults.front();
     },
     R"(<Language ID="1" LANG="English"><T key="PLAY">PLAY</T><T key="PLAY">GO</T></Language>)"},
    {"levels", logged([](const auto& file, engine::Log& log) { load_level_table(file, log); }),
     R"({"levels": [{}, {}], "levels": []})"},
    {"shop", logged([](const auto& file, engine::Log& log) { load_shop_prices(file, log); }),
     R"({"weapons": [], "weapons": []})"},
    {"ad_network", logged([](const auto& file, engine::Log& log) {
         services::load_ad_network_settings(file, log);
     }),
     R"({"retry_seconds": 5, "retry_seconds": 6, "placements": []})"},
    {"ads_deployment", [](const auto& file) { return read_ads_deployment(file).problem; },
     R"({"account": 0, "account": 1})"},
    {"weapons",
     [](const auto& file) {
         engine::World world;
         // The table returns a message when loading fails and nothing when it succeeds, which
         // becomes the empty string here.
         return kit::WeaponTable(world).load(file).value_or("");
     },
     R"({"weapons": [], "weapons": []})"},
    {"links", [](const auto& file) { return read_link_settings(file).problem; },
     R"({"privacy_link": "a", "privacy_link": "b"})"},
    {"house_ads", [](const auto& file) { return read_house_ad_settings(file).problem; },
     R"({"android_store_page": "a", "android_store_page": "b"})"},
    {"map",
     [](const auto& file) {
         std::string error;
         read_mission_map(file, &error);
         return error;
     },
     R"({"boxes": [], "boxes": []})"},
    {"motion",
     [](const auto& file) {
         std::string error;
         engine::MotionLibrary::read(file, &error);
         return error;
     },
     R"({"curves": {"a": [[0, 1]], "a": [[0, 2]]}})"},
};

// GoogleTest finds this overload by its argument's type and prints the kind's name for a failing
// case.
void PrintTo(const DataFileKind& kind, std::ostream* out) {
    *out << kind.name;
}

class DataFile : public testing::TestWithParam<DataFileKind> {
protected:
    // The same path each time, since most error lines name it.
    std::string said_about(FileFault fault, std::uintmax_t size = 0) {
        const auto file = folder_.path() / "data";
        // An earlier call in the same test may have left a folder here, so whatever stands at the
        // path is removed with its contents.
        std::filesystem::remove_all(file);
        return GetParam().load(make_faulty_file(file, fault, size));
    }

    test_support::ScratchFolder folder_;
};

TEST_P(DataFile, AFolderOrADeviceIsReportedLikeAMissingFile) {
    const std::string missing = said_about(FileFault::missing);
    // Without this check a loader that stays silent on all three faults would pass the comparisons
    // below.
    EXPECT_NE(missing, "");
    EXPECT_EQ(said_about(FileFault::folder), missing);
    EXPECT_EQ(said_about(FileFault::device), missing);
}

TEST_P(DataFile, AHugeFileIsRefusedUnreadWithItsSize) {
    // 100 times 1048576 is 104857600, the size the message has to quote. That is above the limit
    // of every kind.
    const std::string said = said_about(FileFault::too_large, 100 * engine::megabytes);
    EXPECT_NE(said.find("is 104857600 bytes, more than the"), std::string::npos) << said;
}

TEST_P(DataFile, AKeyGivenTwiceIsAnError) {
    // One file name serves all kinds, even the language row's XML, since the row picks the loader
    // and not the extension.
    const auto file = folder_.path() / "repeating.json";
    test_support::write_file(file, GetParam().repeating);
    const std::string said = GetParam().load(file);
    EXPECT_NE(said.find("repeats the key"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DataFile, testing::ValuesIn(kinds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
