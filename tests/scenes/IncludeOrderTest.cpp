/*
 * Tests the include checker on a small made-up order with known answers, then runs it over the
 * game's real sources with the order the build wrote. The sample cases show that it can tell an
 * allowed include from a crossing, which is what gives the empty result of the last test its
 * meaning.
 */
#include "tests/scenes/IncludeOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Here render lies inside engine's folder but is a library of its own, and neither engine nor kit
// lists it, so both are flagged for including it.
LayerOrder sample_order() {
    std::istringstream text(
        "engine engine: engine\n"
        "engine/render render: render engine\n"
        "kit kit: kit engine\n"
        "app app: app kit engine\n");
    return read_layer_order(text);
}

std::vector<std::string> crossings(const std::string& path, const std::string& source) {
    std::istringstream text(source);
    return includes_against_order(sample_order(), path, text);
}

TEST(IncludeOrder, ReadsTheLibraryOfAPathFromItsDeepestFolder) {
    const LayerOrder order = sample_order();
    EXPECT_EQ(order.library_of("engine/core/World.h"), "engine");
    EXPECT_EQ(order.library_of("engine/render/Mesh.h"), "render");
    EXPECT_EQ(order.library_of("kit/Weapon.cpp"), "kit");
    EXPECT_EQ(order.library_of("kitchen/Sink.h"), "");
    EXPECT_EQ(order.library_of("tests/kit/WeaponTest.cpp"), "");
    EXPECT_EQ(order.library_of("app/main/main.cpp"), "");
}

TEST(IncludeOrder, FlagsOnlyIncludesThatRunUpTheOrder) {
    struct Case {
        const char* path;
        const char* source;
        std::size_t crossing;
    };
    // For kit/Weapon.h the allowed set is {kit, engine}; app and render are both outside it, which
    // gives 2.
    const Case cases[] = {
        {"kit/Weapon.cpp", "#include \"engine/core/World.h\"\n", 0},
        {"kit/Weapon.cpp", "#include \"kit/Weapon.h\"\n#include <vector>\n", 0},
        {"engine/core/World.cpp", "#include \"kit/Weapon.h\"\n", 1},
        {"engine/core/World.cpp", "  #  include \"engine/render/Mesh.h\"\n", 1},
        {"kit/Weapon.h", "#include \"app/Autopilot.h\"\n#include \"engine/render/Mesh.h\"\n", 2},
        {"engine/render/Mesh.cpp", "#include \"engine/core/World.h\"\n", 0},
        // A file outside the libraries (a test) may include anything.
        {"tests/kit/WeaponTest.cpp", "#include \"app/Autopilot.h\"\n", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crossings(c.path, c.source).size(), c.crossing) << c.path << "\n" << c.source;
    }
}

// Every include of the game's sources keeps to the order the build declares.
TEST(IncludeOrder, EveryIncludeOfTheGameKeepsToTheDeclaredOrder) {
    std::ifstream order_text(TAMBERLO_LAYER_ORDER);
    ASSERT_TRUE(order_text) << TAMBERLO_LAYER_ORDER;
    const LayerOrder order = read_layer_order(order_text);
    ASSERT_TRUE(order.may_include.contains("engine"));
    std::vector<std::string> crossing;
    int files = 0;
    for (const auto& [library, folder] : order.folder_of) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(TAMBERLO_SOURCE_DIR) / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            // The order's folders are relative to the source root, so the path must be too before
            // library_of() can match it.
            const std::string path = fs::relative(entry.path(), TAMBERLO_SOURCE_DIR).string();
            // Walking a library's folder also reaches any library nested in it, so a file is taken
            // under its own library alone and is not counted or reported twice. Entry points under
            // main/ belong to none and are left out.
            if (order.library_of(path) != library) continue;
            std::ifstream source(entry.path());
            const auto found = includes_against_order(order, path, source);
            crossing.insert(crossing.end(), found.begin(), found.end());
            ++files;
        }
    }
    // A walk that found no files would also give an empty list, so the count has to show that
    // sources were read.
    EXPECT_GT(files, 100);
    EXPECT_THAT(crossing, testing::IsEmpty());
}

}  // namespace
