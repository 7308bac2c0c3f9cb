/*
 * Checks how a command line turns into options and how the save folder is chosen. parse hands its
 * arguments to parse_options, whose result carries the options and an error text that is empty on
 * success. Refusals and folder choices run as tables, with a trace that tells which row failed.
 * The folder cases pass the environment's values as plain arguments instead of setting variables.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SaveFolder.h"

namespace app {
namespace {

ParsedOptions parse(std::vector<std::string_view> arguments) {
    return parse_options(arguments);
}

TEST(OptionsTest, ReadsEveryOption) {
    // Values come both as the next argument and after an equals sign. The seed is the largest
    // unsigned 64-bit number, 2 to the power 64 minus 1, so reading it through a signed type would
    // fail here.
    const ParsedOptions parsed =
        parse({"--console", "--script", "first.txt", "--save-dir=/tmp/s", "--seed",
               "18446744073709551615", "--development", "--missions", "7", "--house-ads",
               "http://ads.tamberlo.example/", "--analytics=http://ads.tamberlo.example/collect",
               "--autopilot-mode", "precise", "--frame-report", "frames.txt"});
    ASSERT_EQ(parsed.error, "");
    const Options& options = parsed.options;
    EXPECT_TRUE(options.console);
    EXPECT_EQ(options.script, "first.txt");
    EXPECT_EQ(options.save_dir, "/tmp/s");
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_TRUE(options.development);
    EXPECT_EQ(options.missions, 7);
    EXPECT_EQ(options.house_ads, "http://ads.tamberlo.example/");
    EXPECT_EQ(options.analytics, "http://ads.tamberlo.example/collect");
    EXPECT_EQ(options.pilot_mode, PilotMode::precise);
    EXPECT_EQ(options.frame_report, "frames.txt");
    EXPECT_FALSE(options.help || options.version);
}

TEST(OptionsTest, NothingMeansAPlayRunAndAScriptMeansTheConsole) {
    EXPECT_FALSE(parse({}).options.console);
    EXPECT_FALSE(parse({}).options.seed);
    EXPECT_EQ(parse({}).options.missions, 3);
    EXPECT_EQ(parse({}).options.pilot_mode, PilotMode::human);
    // --console is not given: naming a script is enough to turn it on.
    EXPECT_TRUE(parse({"--script", "a.txt"}).options.console);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"--version"}).options.version);
}

TEST(OptionsTest, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // The edges: an empty value after the equals sign counts as missing, -1 is taken as the value
    // of --seed and not as an option, 1001 is one past the upper limit, and an unknown option is
    // reported even with --help after it.
    const Case cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"-c"}, "unknown option -c"},
        {{"play"}, "unexpected argument play"},
        {{"--script"}, "--script needs FILE"},
        {{"--frame-report"}, "--frame-report needs FILE"},
        {{"--save-dir="}, "--save-dir needs DIR"},
        {{"--seed", "abc"}, "--seed needs a whole number, 0 or more, not abc"},
        {{"--seed", "-1"}, "--seed needs a whole number, 0 or more, not -1"},
        {{"--console=yes"}, "--console takes no value"},
        {{"--missions", "1001"}, "--missions needs a whole number from 0 to 1000, not 1001"},
        {{"--console", "--bogus", "--help"}, "unknown option --bogus"},
        {{"--autopilot-mode", "sloppy"}, "--autopilot-mode needs human or precise, not sloppy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parse(c.arguments).error, c.error);
    }
}

TEST(OptionsTest, HelpListsEveryOption) {
    const std::string help = help_text();
    for (const char* option : {"--console", "--script FILE", "--save-dir DIR", "--seed N",
                               "--development", "--autopilot-mode MODE", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(SaveFolderTest, CommandLineThenXdgThenHome) {
    using std::filesystem::path;
    struct Case {
        std::optional<path> option;
        const char* xdg;
        const char* home;
        std::optional<path> chosen;
    };
    // The option is used as it stands, with no tamberlo folder added. An XDG value that is empty
    // or relative counts as unset, and the choice falls to home; an empty home counts as unset
    // too, which leaves no folder.
    const Case cases[] = {
        {path("/saves"), "/xdg", "/home/p", path("/saves")},
        {std::nullopt, "/xdg", "/home/p", path("/xdg/tamberlo")},
        {std::nullopt, nullptr, "/home/p", path("/home/p/.local/share/tamberlo")},
        {std::nullopt, "", "/home/p", path("/home/p/.local/share/tamberlo")},
        {std::nullopt, "relative/xdg", "/home/p", path("/home/p/.local/share/tamberlo")},
        {std::nullopt, nullptr, nullptr, std::nullopt},
        {std::nullopt, nullptr, "", std::nullopt},
    };
    for (const Case& c : cases) {
        // A row may expect no folder, and an empty optional must not be dereferenced.
        SCOPED_TRACE(c.chosen ? c.chosen->string() : "none");
        EXPECT_EQ(choose_save_folder(c.option, c.xdg, c.home), c.chosen);
    }
}

}  // namespace
}  // namespace app
