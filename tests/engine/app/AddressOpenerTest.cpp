/*
 * Covers the way an address takes out of the game: the check that accepts or refuses it, the
 * printable form used in messages, an opener that only logs, and one that runs xdg-open. The
 * desktop tests put a fake xdg-open first on PATH, so real processes are started but no browser.
 * An open there has two steps: open starts the run and returns, and a later poll collects it and
 * logs how it ended. A refused address is logged without a run being started.
 */
#include "engine/app/AddressOpener.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(LoggedAddressOpener, LogsTheAddress) {
    World world;
    // The world's opener has not been replaced here, and the one it starts with only writes to the
    // log.
    world.open_address("https://example.com/privacy");
    EXPECT_TRUE(world.log().contains("open address https://example.com/privacy"));
}

struct AddressCase {
    // A std::string and not a C string, because one case holds a zero byte in the middle.
    std::string address;
    std::string refusal;  // empty when the address is opened
};

// What may leave the game: web pages and store pages, nothing else.
TEST(AddressRefusal, OpensOnlyWebAndStoreAddresses) {
    // Schemes are compared without regard to case, and a refusal names the scheme in lower case. A
    // leading dash would look like an option to a command, so such texts do not count as
    // addresses. The prefix of the last two cases has 20 characters: with 2028 more it reaches the
    // limit of 2048, with 2029 it is one over.
    const AddressCase cases[] = {
        {"https://play.google.com/store/apps/details?id=com.tamberlo.game", ""},
        {"http://example.com", ""},
        {"HTTPS://EXAMPLE.COM/A", ""},
        {"https://example.com/a page?q=\"x\"&r='y'", ""},
        {"market://details?id=com.tamberlo.game", ""},
        {"itms-apps://itunes.apple.com/app/id123", ""},
        {"amzn://apps/android?p=com.tamberlo.game", ""},
        {"", "not an address"},
        {"--help", "not an address"},
        {"-x", "not an address"},
        {"/etc/passwd", "not an address"},
        {"/usr/share/applications/evil.desktop", "not an address"},
        {"example.com", "not an address"},
        {"1http://example.com", "not an address"},
        {"file:///etc/passwd", "the game opens only web and store addresses, not file:"},
        {"javascript:alert(1)", "the game opens only web and store addresses, not javascript:"},
        {"smb://server/share", "the game opens only web and store addresses, not smb:"},
        {"FILE:///etc/passwd", "the game opens only web and store addresses, not file:"},
        {"https:example.com", "an address needs //HOST after https:"},
        {"https:///etc/passwd", "an address needs //HOST after https:"},
        {"https://", "an address needs //HOST after https:"},
        {std::string("https://example.com/") + '\0' + ".desktop", "it holds control characters"},
        {"https://example.com/\nsecond line", "it holds control characters"},
        {"https://example.com/\x7f", "it holds control characters"},
        {"https://example.com/" + std::string(2028, 'a'), ""},
        {"https://example.com/" + std::string(2029, 'a'), "longer than 2048 characters"},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(printable_address(c.address));
        // No refusal is turned into an empty text, so one comparison serves accepted and refused
        // addresses alike.
        EXPECT_EQ(address_refusal(c.address).value_or(""), c.refusal);
    }
}

TEST(AddressRefusal, RefusedAddressesAreShownSafely) {
    // The length 5 is given because the text holds a zero byte, where a plain C string would end.
    // Bytes that cannot be printed become \x and two hex digits.
    EXPECT_EQ(printable_address(std::string("a\0b\n\x1b", 5)), "a\\x00b\\x0a\\x1b");
    // A long address is cut to 200 characters, and its full length is added so that the cut is
    // plain to see.
    const std::string shown = printable_address(std::string(5000, 'a'));
    EXPECT_EQ(shown, std::string(200, 'a') + "... (5000 characters)");
}

TEST(LoggedAddressOpener, RefusesWhatTheDesktopWouldRefuse) {
    World world;
    world.open_address("file:///etc/passwd");
    EXPECT_TRUE(world.log().contains(
        "could not open file:///etc/passwd: the game opens only web and store addresses, not "
        "file:"));
    // The failure line says "could not open file:" without the word "address", so this check tells
    // the two kinds of line apart.
    EXPECT_FALSE(world.log().contains("open address file:///etc/passwd"));
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    // A file that does not exist gives an empty string.
    text << file.rdbuf();
    return text.str();
}

// A folder holding a fake xdg-open that writes its argument count and first argument to files,
// put first on PATH for the test.
class DesktopAddressOpenerTest : public ::testing::Test {
protected:
    DesktopAddressOpenerTest() {
        std::string pattern = (fs::temp_directory_path() / "tamberlo-opener-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, which the string
        // provides.
        folder = mkdtemp(pattern.data());
        const char* path = getenv("PATH");
        saved_path = path ? path : "";
        // The old PATH stays behind the new folder, since the fake itself needs seq, sleep and
        // touch. The variable belongs to the whole process, so the destructor has to put it back
        // for later tests.
        setenv("PATH", (folder.string() + ":" + saved_path).c_str(), 1);
    }
    ~DesktopAddressOpenerTest() override {
        setenv("PATH", saved_path.c_str(), 1);
        fs::remove_all(folder);
    }

    // The fake writes its argument count and first argument, and with `wait_for_release` waits
    // (up to ten seconds) for a file named "release" before it ends.
    void install_fake_xdg_open(int exit_code = 0, bool wait_for_release = false) {
        const fs::path script = folder / "xdg-open";
        std::ofstream out(script);
        // printf '%s' writes the text with no newline added, so the files can be compared exactly.
        out << "#!/bin/sh\n"
            << "printf '%s' \"$#\" > '" << (folder / "count").string() << "'\n"
            << "printf '%s' \"$1\" > '" << (folder / "argument").string() << "'\n";
        if (wait_for_release) {
            out << "for i in $(seq 1000); do [ -e '" << (folder / "release").string()
                << "' ] && break; sleep 0.01; done\n"
                << "touch '" << (folder / "ended").string() << "'\n";
        }
        out << "exit " << exit_code << "\n";
        // The script must be complete on disk before it is run, and Linux refuses to execute a
        // file that is still open for writing.
        out.close();
        fs::permissions(script, fs::perms::owner_all);
    }

    // Polls as the frames would, until every run has been collected.
    void collect_all() {
        // There is no time limit here: the loop ends because the fake always ends, after ten
        // seconds at the latest.
        while (opener.running() > 0) {
            opener.poll();
            usleep(1000);
        }
    }

    fs::path folder;
    std::string saved_path;
    // Declared before the opener, which is built with it, and therefore destroyed after it.
    Log log;
    DesktopAddressOpener opener{log};
};

TEST_F(DesktopAddressOpenerTest, AddressReachesXdgOpenAsOneArgumentAndRunsNothing) {
    install_fake_xdg_open();
    const std::string marker = (folder / "ran").string();
    // The address holds quotes, a semicolon, a command substitution, backticks and a pipe. If a
    // shell read it, the touch commands would leave files numbered 1 to 4 beside the marker.
    const std::string address = "https://example.com/a page?q=\"x\"&r='y'; touch " + marker +
                                "1 $(touch " + marker + "2) `touch " + marker + "3` | touch " +
                                marker + "4";
    opener.open(address);
    collect_all();

    // One argument in total: the spaces in the address have not split it.
    EXPECT_EQ(read_file(folder / "count"), "1");
    EXPECT_EQ(read_file(folder / "argument"), address);
    for (const char* n : {"1", "2", "3", "4"}) EXPECT_FALSE(fs::exists(marker + n)) << n;
    EXPECT_TRUE(log.contains("open address " + address));
}

TEST_F(DesktopAddressOpenerTest, FailingXdgOpenIsAnError) {
    install_fake_xdg_open(3);
    opener.open("https://example.com");
    collect_all();
    ASSERT_FALSE(log.lines().empty());
    // The exit status is known only once the run has been collected, so the error appears after
    // polling and not at open.
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
    EXPECT_EQ(log.lines().back().text,
              "could not open https://example.com: xdg-open exited with 3");
    EXPECT_FALSE(log.contains("open address"));
}

TEST_F(DesktopAddressOpenerTest, MissingXdgOpenIsAnError) {
    // PATH now holds nothing but an empty folder, since no fake was installed, and xdg-open cannot
    // be found.
    setenv("PATH", folder.string().c_str(), 1);
    opener.open("https://example.com");
    // Nothing has been polled yet: a run that cannot start is reported by open itself. Only the
    // beginning of the text is compared, as the rest is the reason for the failure.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
    EXPECT_TRUE(log.lines().back().text.starts_with("could not open https://example.com: "))
        << log.lines().back().text;
}

TEST_F(DesktopAddressOpenerTest, RefusedAddressesNeverReachXdgOpen) {
    install_fake_xdg_open();
    for (const char* address : {"--help", "-x", "", "file:///etc/passwd", "javascript:x"}) {
        opener.open(address);
        EXPECT_NE(log.lines().back().text.find("could not open " + std::string(address) + ": "),
                  std::string::npos);
    }
    // No run is waiting to be collected and the fake has left no count file, so the refusal came
    // before any process was started.
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_FALSE(fs::exists(folder / "count"));
}

// A slow xdg-open does not hold the frame: open returns while it still runs, and a later poll
// collects it. (Were open to wait, the fake would end on its own after ten seconds, and "ended"
// would already be there.)
TEST_F(DesktopAddressOpenerTest, OpeningNeverWaitsForXdgOpen) {
    install_fake_xdg_open(0, true);
    opener.open("https://example.com/slow");
    EXPECT_EQ(opener.running(), 1u);
    EXPECT_FALSE(fs::exists(folder / "ended"));
    // Polling must not wait either. The run stays counted, and no success is logged while its
    // outcome is unknown.
    opener.poll();
    EXPECT_EQ(opener.running(), 1u);
    EXPECT_FALSE(log.contains("open address https://example.com/slow"));

    // The temporary stream closes at the end of the statement. The file then exists and the fake
    // leaves its waiting loop.
    std::ofstream(folder / "release") << "go";
    collect_all();
    EXPECT_TRUE(fs::exists(folder / "ended"));
    EXPECT_TRUE(log.contains("open address https://example.com/slow"));
}

// The world collects xdg-open runs as it runs its frames.
TEST_F(DesktopAddressOpenerTest, TheFrameLoopCollectsFinishedRuns) {
    install_fake_xdg_open(3);
    World world;
    auto desktop = std::make_unique<DesktopAddressOpener>(world.log());
    // Ownership moves to the world below, but the object stays where it is on the heap, so this
    // reference remains good for watching the runs.
    const DesktopAddressOpener& watched = *desktop;
    world.set_address_opener(std::move(desktop));
    world.create_scene("empty");
    world.open_address("https://example.com/x");
    // The test does not call poll, so the loop can end only if the world does so in its frames.
    // The exit code 3 then shows in the log that the result was really read.
    while (watched.running() > 0) {
        world.run_frame();
        usleep(1000);
    }
    EXPECT_TRUE(
        world.log().contains("could not open https://example.com/x: xdg-open exited with 3"));
}

}  // namespace
}  // namespace engine
