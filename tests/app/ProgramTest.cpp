/*
 * Drives the whole program inside the test process: run passes the arguments and three string
 * streams to run_program and returns its exit code. The fixture's folder holds the script, the
 * save and the log. The streams last for a whole test, so the output of several runs piles up
 * unless the test clears it.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

class ProgramTest : public ::testing::Test {
protected:
    int run(std::vector<std::string> arguments,
            const app::SceneFiller& scenes = add_console_scenes) {
        // The views point into arguments, a copy owned by this call, which outlives run_program.
        std::vector<std::string_view> views(arguments.begin(), arguments.end());
        return app::run_program(views, {in_, out_, err_}, "1.2.3", scenes);
    }

    std::string script(const std::string& text) {
        const auto file = folder_.path() / "script.txt";
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is returned. Another call replaces the same file.
        std::ofstream(file) << text;
        return file.string();
    }

    std::string save_dir() const { return (folder_.path() / "save").string(); }

    TempFolder folder_;
    std::istringstream in_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ProgramTest, HelpAndVersion) {
    EXPECT_EQ(run({"--version"}), 0);
    EXPECT_EQ(out_.str(), "tamberlo 1.2.3\n");
    out_.str("");
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_EQ(out_.str(), app::help_text());
}

TEST_F(ProgramTest, ACommandLineItCannotUseExitsWithTwo) {
    EXPECT_EQ(run({"--fast"}), 2);
    EXPECT_EQ(err_.str(), "tamberlo: unknown option --fast (tamberlo --help lists the options)\n");
    err_.str("");
    // One path does not exist and the other is a folder, which Linux may let a stream open but not
    // read; both must end in the same message. Creating the folder again in the second round does
    // no harm.
    for (const char* unreadable : {"missing.txt", "scripts"}) {
        std::filesystem::create_directory(folder_.path() / "scripts");
        err_.str("");
        EXPECT_EQ(run({"--script", (folder_.path() / unreadable).string()}), 2) << unreadable;
        EXPECT_NE(err_.str().find("cannot read the script"), std::string::npos) << unreadable;
    }
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "save"));
}

TEST_F(ProgramTest, RunsAScriptAndAnswersItsExitCode) {
    EXPECT_EQ(
        run({"--script", script("launch\nexpect scene == first\n"), "--save-dir", save_dir()}), 0);
    EXPECT_EQ(out_.str(), "ok\nok\n");
    // The scene launched by the first script is not carried over to a new run, so the same
    // expectation now fails and the exit code is 1.
    EXPECT_EQ(run({"--script", script("expect scene == first\n"), "--save-dir", save_dir()}), 1);
    // The console keeps the log for its `log` command.
    EXPECT_EQ(err_.str(), "");
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "save" / "save.db"));
}

TEST_F(ProgramTest, TheConsoleReadsStandardInputWithoutAScript) {
    in_.str("pref set int tut 1\npref get tut\n");
    EXPECT_EQ(run({"--console", "--save-dir", save_dir()}), 0);
    EXPECT_EQ(out_.str(), "ok\nint 1\n");
}

std::string file_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the game at an empty data folder for the test, which makes it write error lines.
class EmptyDataFolder {
public:
    explicit EmptyDataFolder(const std::filesystem::path& folder) {
        // The old value is copied because setenv may invalidate the pointer from getenv. before_
        // stays empty when the variable was unset, which differs from a variable set to an empty
        // text.
        if (const char* before = std::getenv("TAMBERLO_DATA_DIR")) before_ = before;
        setenv("TAMBERLO_DATA_DIR", folder.c_str(), 1);
    }
    // The environment belongs to the whole process, so a value left behind would reach tests that
    // run later.
    ~EmptyDataFolder() {
        if (before_) {
            setenv("TAMBERLO_DATA_DIR", before_->c_str(), 1);
        } else {
            unsetenv("TAMBERLO_DATA_DIR");
        }
    }

private:
    std::optional<std::string> before_;
};

// The terminal keeps to the run's report and its errors; every line is in the log beside the
// save, and --verbose shows the debug lines on the terminal too.
TEST_F(ProgramTest, APlayRunReportsOnOutErrorsOnErrAndEveryLineInTheLogFile) {
    const auto scenes = [](engine::BuildList& list) { add_fake_start_scenes(list); };
    const EmptyDataFolder no_data(folder_.path());
    for (const bool verbose : {false, true}) {
        err_.str("");
        std::vector<std::string> arguments{"--save-dir", save_dir(),   "--seed",
                                           "3",          "--missions", "0"};
        if (verbose) arguments.push_back("--verbose");
        EXPECT_EQ(run(arguments, scenes), 0);
        EXPECT_NE(out_.str().find("main_menu reached at"), std::string::npos);
        EXPECT_NE(err_.str().find("error: web settings web.json: cannot be opened"),
                  std::string::npos)
            << err_.str();
        // One check serves both rounds: debug lines must be absent without --verbose and present
        // with it. Clearing err_ at the top of the loop keeps one round's lines out of the other's
        // check.
        EXPECT_EQ(err_.str().find("debug: ") != std::string::npos, verbose) << err_.str();
    }
    // The log is read after both rounds. In the searches below, the space before the level is the
    // one that follows the time.
    const std::string kept = file_text(folder_.path() / "save" / "tamberlo.log");
    EXPECT_NE(kept.find(" debug: "), std::string::npos) << kept;
    EXPECT_NE(kept.find(" error: web settings web.json: cannot be opened"), std::string::npos);
}

// A copy that plays without saving leaves the log beside the save to the copy that holds it.
TEST_F(ProgramTest, ACopyWithoutSavingKeepsNoLogFile) {
    const auto scenes = [](engine::BuildList& list) { add_fake_start_scenes(list); };
    EXPECT_EQ(run({"--save-dir", save_dir(), "--without-saving", "--missions", "0"}, scenes), 0);
    // The first start without this option leaves a log at this same path, as the test above shows,
    // so its absence is due to --without-saving.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "save" / "tamberlo.log"));
}

}  // namespace
}  // namespace app_test
