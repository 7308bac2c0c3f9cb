#include "engine/app/AddressOpener.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(LoggedAddressOpener, LogsTheAddress) {
    World world;
    world.open_address("https://example.com/privacy");
    EXPECT_TRUE(world.log().contains("open address https://example.com/privacy"));
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder holding a fake xdg-open that writes its argument count and first argument to files,
// put first on PATH for the test.
class DesktopAddressOpenerTest : public ::testing::Test {
protected:
    DesktopAddressOpenerTest() {
        std::string pattern = (fs::temp_directory_path() / "tamberlo-opener-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        const char* path = getenv("PATH");
        saved_path = path ? path : "";
        setenv("PATH", (folder.string() + ":" + saved_path).c_str(), 1);
    }
    ~DesktopAddressOpenerTest() override {
        setenv("PATH", saved_path.c_str(), 1);
        fs::remove_all(folder);
    }

    void install_fake_xdg_open(int exit_code = 0) {
        const fs::path script = folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s' \"$#\" > '" << (folder / "count").string() << "'\n"
                              << "printf '%s' \"$1\" > '" << (folder / "argument").string() << "'\n"
                              << "exit " << exit_code << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    fs::path folder;
    std::string saved_path;
    Log log;
    DesktopAddressOpener opener{log};
};

TEST_F(DesktopAddressOpenerTest, AddressReachesXdgOpenAsOneArgumentAndRunsNothing) {
    install_fake_xdg_open();
    const std::string marker = (folder / "ran").string();
    const std::string address = "https://example.com/a page?q=\"x\"&r='y'; touch " + marker +
                                "1 $(touch " + marker + "2) `touch " + marker + "3` | touch " +
                                marker + "4";
    opener.open(address);

    EXPECT_EQ(read_file(folder / "count"), "1");
    EXPECT_EQ(read_file(folder / "argument"), address);
    for (const char* n : {"1", "2", "3", "4"}) EXPECT_FALSE(fs::exists(marker + n)) << n;
    EXPECT_TRUE(log.contains("open address " + address));
}

TEST_F(DesktopAddressOpenerTest, FailingXdgOpenIsAnError) {
    install_fake_xdg_open(3);
    opener.open("https://example.com");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
    EXPECT_EQ(log.lines().back().text,
              "could not open https://example.com: xdg-open exited with 3");
    EXPECT_FALSE(log.contains("open address"));
}

TEST_F(DesktopAddressOpenerTest, MissingXdgOpenIsAnError) {
    setenv("PATH", folder.string().c_str(), 1);
    opener.open("https://example.com");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
    EXPECT_TRUE(log.lines().back().text.starts_with("could not open https://example.com: "))
        << log.lines().back().text;
}

TEST_F(DesktopAddressOpenerTest, OptionLookalikesAreNotPassedOn) {
    install_fake_xdg_open();
    for (const char* address : {"--help", "-x", ""}) {
        opener.open(address);
        EXPECT_TRUE(log.contains("could not open " + std::string(address) + ": not an address"));
    }
    EXPECT_FALSE(fs::exists(folder / "count"));
}

}  // namespace
}  // namespace engine
