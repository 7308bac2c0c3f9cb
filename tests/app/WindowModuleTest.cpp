/*
 * Checks what the program does when the shared library that provides its window cannot be used.
 * Left to itself it gives the reason on its output and plays on headless; with --window it gives
 * the reason on the error stream and exits with 1. The fixture's run() hands run_program an opener
 * that looks for the module at a path chosen by the test.
 */
#include "app/WindowModule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

class WindowModuleTest : public ::testing::Test {
protected:
    // A play run (or, with `console`, an empty console) whose window comes from `module`, with a
    // display present.
    int run(const std::filesystem::path& module, std::vector<std::string> arguments) {
        app::WindowOpener opener = app::window_module_opener({module});
        // Claims a display on every machine, so that a missing one cannot become the reason
        // reported in place of the module's.
        opener.display_present = [] { return true; };
        // The save folder is added before the views are made, as growing the vector could move the
        // strings they point at.
        arguments.insert(arguments.end(), {"--save-dir", (folder_.path() / "save").string()});
        std::vector<std::string_view> views(arguments.begin(), arguments.end());
        const auto scenes = [](engine::BuildList& list) { add_fake_start_scenes(list); };
        return app::run_program(views, {in_, out_, err_}, "1.2.3", scenes, opener);
    }

    TempFolder folder_;
    std::istringstream in_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// Without its window the game still plays, and says why; asked for a window, it stops with the
// reason instead.
TEST_F(WindowModuleTest, AModuleMissingOrNotLoadingLeavesTheGameHeadless) {
    const auto missing = folder_.path() / "tamberlo-window.so";
    const auto not_a_module = folder_.path() / "text.so";
    std::ofstream(not_a_module) << "not a shared object";
    // The reason is matched as the beginning of the message, since what follows "does not load: "
    // is left to the system's loader.
    struct Case {
        std::filesystem::path module;
        std::string reason;
    };
    for (const Case& c :
         {Case{missing, "the window module is not installed; looked for " + missing.string()},
          Case{not_a_module, "the window module does not load: "}}) {
        // The streams keep the text of earlier runs, so they are emptied before each check that
        // needs a run's own words.
        out_.str("");
        err_.str("");
        EXPECT_EQ(run(c.module, {"--missions", "0"}), 0) << c.module;
        EXPECT_NE(out_.str().find("tamberlo: no window (" + c.reason), std::string::npos)
            << out_.str();
        EXPECT_NE(out_.str().find("playing headless with the autopilot"), std::string::npos);
        EXPECT_NE(out_.str().find("main_menu reached at"), std::string::npos);

        out_.str("");
        err_.str("");
        EXPECT_EQ(run(c.module, {"--window", "--missions", "0"}), 1);
        EXPECT_NE(err_.str().find("tamberlo: cannot open a window: " + c.reason), std::string::npos)
            << err_.str();
        // Asking for the console as well does not turn the missing window into a mere notice.
        EXPECT_EQ(run(c.module, {"--window", "--console"}), 1);
        EXPECT_NE(err_.str().find("cannot open a window: " + c.reason), std::string::npos);
    }
}

}  // namespace
}  // namespace app_test
