/*
 * Feeds console lines to a game session and compares what is printed, line by line, with what is
 * expected. The larger part is tables of scripts, which one parameterized test runs on a session
 * and save folder of their own. The tests further down use a Console directly where they need more
 * than its output: the failure count, narrower limits, the state of the world, or a second
 * connection to the save. The scenes come from add_console_scenes, so the expected numbers and
 * names depend on how those scenes are built.
 */
#include "app/Console.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

// One script and what it has to print. An entry in `printed` is one output line, so an answer of
// several lines, such as that of prefs, takes several entries, with "end" as the last.
struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<std::string> printed;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScriptCase. Without it a failing case would be shown as the raw bytes of the struct instead
// of its name.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case runs its script on a fresh game with the test scenes and a save of its own.
class ConsoleScriptTest : public ::testing::TestWithParam<ScriptCase> {
protected:
    // The total is static and survives from one test to the next in the same process. A case such
    // as StaticsNeedNoInstance leaves it at 3 and expects to find 0 at its start, so without this
    // the result would depend on which cases ran before.
    void SetUp() override { probe::total = 0; }

    // Plays a whole script and answers the printed lines; the exit code goes into exit_code_ for
    // the tests that want it. The console refers to the session and the stream, so both are
    // declared before it and outlive it. A second call in one test gets a new session but opens
    // the same folder, so stored preferences carry over.
    std::vector<std::string> run(const std::string& script) {
        app::GameSession session({folder_.path(), 1, false, {}, {}, {}}, add_console_scenes);
        // What opening the save said is not the scripts' business.
        session.world().log().take_unread();
        std::ostringstream out;
        app::Console console(session, out);
        std::istringstream in(script);
        exit_code_ = console.run(in);
        return lines_of(out.str());
    }

    TempFolder folder_;
    // Neither 0 nor 1, so a test that reads it without a run cannot mistake it for a real exit
    // code.
    int exit_code_ = -1;
};

TEST_P(ConsoleScriptTest, PrintsWhatEachCommandAnswers) {
    // The whole lists are compared, so a line too many fails the case just like a wrong or missing
    // one.
    EXPECT_EQ(run(GetParam().script), GetParam().printed);
}

// GoogleTest puts the name into the test's name, so it must be unique within its table and made of
// letters, digits and underscores only. Spaces, as in the names of ExitCase below, would be
// refused here.
std::string case_name(const ::testing::TestParamInfo<ScriptCase>& info) {
    return info.param.name;
}

// Commands that work without a running game. PrefTypes sets coins, ratio, name and word in that
// order but expects prefs to list them sorted by key, and it shows that a quoted and a bare word
// are both stored as strings. In BlankLinesAndCommentsPrintNothing only the get line answers, and
// the text after its # is dropped. 2024-02-29 is accepted because 2024 is a leap year.
const ScriptCase before_launch[] = {
    {"EmptySave", "prefs\npref has coins\npref get coins\n", {"end", "false", "absent"}},
    {"NoAnalyticsEventsYet", "analytics\n", {"end"}},
    {"PrefTypes",
     "pref set int coins 10\npref set float ratio 0.5\npref set string name \"yes\"\n"
     "pref set string word bare\npref get coins\npref get ratio\npref get name\nprefs\n",
     {"ok", "ok", "ok", "ok", "int 10", "float 0.5", "string \"yes\"", "coins = int 10",
      "name = string \"yes\"", "ratio = float 0.5", "word = string \"bare\"", "end"}},
    {"PrefReplacesType",
     "pref set int k 1\npref set string k \"one\"\npref get k\n",
     {"ok", "ok", "string \"one\""}},
    {"ResetEmptiesTheSave", "pref set int a 1\nreset\nprefs\n", {"ok", "ok", "end"}},
    {"ResetPutsTheRunWideValuesBack",
     "set probe.total 3\nreset\nget probe.total\n",
     {"ok", "ok", "0"}},
    {"AppFacts",
     "network off\nnetwork on\nplatform ios\ntoday 2024-02-29\nseed 5\ntimescale\n",
     {"ok", "ok", "ok", "ok", "ok", "1"}},
    {"StaticsNeedNoInstance",
     "get probe.total\nset probe.total 3\nget probe.total\n",
     {"0", "ok", "3"}},
    {"BlankLinesAndCommentsPrintNothing",
     "\n   \n# a comment\nget probe.total # trailing comment\n\t\n",
     {"0"}},
};
// The first argument becomes a prefix, so a single case can be picked as
// BeforeLaunch/ConsoleScriptTest.PrintsWhatEachCommandAnswers/EmptySave. The prefixes must differ
// between the tables that share this test.
INSTANTIATE_TEST_SUITE_P(BeforeLaunch, ConsoleScriptTest, ::testing::ValuesIn(before_launch),
                         case_name);

// Commands on a launched game, with numbers that follow from the "first" scene. CallOperations
// starts at count 6: bump makes 7, add 5 makes 12, doubled answers 24. A second is 60 frames, so 3
// frames and 1 second make 63, and giving up after 0.5 s leaves 30. A tap takes two frames and
// clicks on the second: after 3 frames it bumps at frame 5. The point 640 360 is the middle of the
// 1280x720 canvas, where "go" lies.
const ScriptCase running[] = {
    {"Launch", "launch\nscene\n", {"ok", "first"}},
    {"FieldsPrintInTheConsoleSpelling",
     "launch\nget probe.count\nget probe.ratio\nget probe.label\nget probe.flag\n"
     "get probe.target\nget probe.list\n",
     {"ok", "6", "0.5", "\"text\"", "true", "title", "[1, 2]"}},
    {"SetFields",
     "launch\nset probe.count 9\nset probe.ratio 2\nset probe.label \"two # words\"\n"
     "set probe.target @bar\nget probe.count\nget probe.ratio\nget probe.label\n"
     "get probe.target\nset probe.target none\nget probe.target\n",
     {"ok", "ok", "ok", "ok", "ok", "9", "2", "\"two # words\"", "bar", "ok", "none"}},
    {"SetFieldFromAnotherField",
     "launch\nset probe.target counter@left.clicks\n",
     {"ok", "error: probe.target holds an object, not an int"}},
    {"CallOperations",
     "launch\ncall probe bump\ncall probe add 5\ncall probe doubled\ncall probe rename \"new\"\n"
     "call probe pick @go\nget probe.label\nget probe.target\ncall probe pick probe.target\n",
     {"ok", "ok", "ok", "24", "ok", "ok", "\"new\"", "go", "ok"}},
    {"CallOnAnInactiveObjectByName",
     "launch\ncall counter@right click_once\nget counter@right.clicks\nget counter@left.clicks\n",
     {"ok", "ok", "1", "0"}},
    {"ObjectsByNamePathOrField",
     "launch\nactive title\nactive ui/title\nactive hidden_button\nactive probe.target\n"
     "active twin\nactive holder/twin\n",
     {"ok", "true", "true", "false", "true", "true", "false"}},
    {"ActivateAndDeactivate",
     "launch\ndeactivate ui\nactive title\nactivate ui\nactive title\ndeactivate probe.target\n"
     "active title\n",
     {"ok", "ok", "false", "ok", "true", "ok", "false"}},
    {"TextAndFill",
     "launch\ntext title\ntext probe.target\nfill bar\n",
     {"ok", "\"Hello\"", "\"Hello\"", "0.25"}},
    {"PressClicksAtOnce", "launch\npress go\nget probe.count\n", {"ok", "ok", "7"}},
    {"TapClicksOnTheSecondFrame",
     "launch\nframes 3\ntap 640 360\nget probe.bumped_at_frame\nget probe.count\n",
     {"ok", "ok", "ok", "5", "7"}},
    {"TapBesideTheButtonDoesNothing",
     "launch\ntap 10 10\nget probe.count\nget probe.frames_seen\n",
     {"ok", "ok", "6", "2"}},
    {"FramesAndSeconds",
     "launch\nframes 3\nget probe.frames_seen\nseconds 1\nget probe.frames_seen\nseconds 0\n"
     "get probe.frames_seen\n",
     {"ok", "ok", "3", "ok", "63", "ok", "63"}},
    {"WaitScene",
     "launch\ncall probe load_second\nwait-scene second\nscene\ntext welcome\n",
     {"ok", "ok", "ok", "second", "\"second\""}},
    {"WaitSceneAlreadyThere", "launch\nwait-scene first 0\n", {"ok", "ok"}},
    {"WaitSceneGivesUp",
     "launch\nwait-scene second 0.5\nget probe.frames_seen\n",
     {"ok", "error: second not reached within 0.5 s; the active scene is first", "30"}},
    {"LogSinceTheLastLog",
     "launch\nexpect-error shouted\ncall probe shout\nlog\nlog\n",
     {"ok", "ok", "ok", "error: shouted", "end", "end"}},
    {"Sounds",
     "launch\ncall probe beep\nsounds\nsounds\n",
     {"ok", "ok", "beep from panel volume 0.5", "end", "end"}},
};
// In LogSinceTheLastLog and Sounds the second query prints only "end", because the first one has
// already taken what was there. A new case that asks twice has to allow for this.
INSTANTIATE_TEST_SUITE_P(Running, ConsoleScriptTest, ::testing::ValuesIn(running), case_name);

// Every wrong line gets one error line, and the console goes on with the next.
const ScriptCase mistakes[] = {
    {"UnknownCommand",
     "jump\n",
     {"error: unknown command jump; the commands are reset, launch, frames, seconds, "
      "wait-scene, scene, call, get, set, active, activate, deactivate, text, fill, press, "
      "tap, pref, prefs, timescale, log, sounds, analytics, wait-web, network, platform, today, "
      "seed, autopilot, screenshot, ad, expect, expect-error"}},
    // What was typed is echoed with its control characters escaped, never raw to the terminal.
    {"UnknownCommandWithControlCharacters",
     "\x1b[2Jjump\x07\n",
     {"error: unknown command \\x1b[2Jjump\\x07; the commands are reset, launch, frames, seconds, "
      "wait-scene, scene, call, get, set, active, activate, deactivate, text, fill, press, "
      "tap, pref, prefs, timescale, log, sounds, analytics, wait-web, network, platform, today, "
      "seed, autopilot, screenshot, ad, expect, expect-error"}},
    {"ScreenshotWithoutAWindow",
     "launch\nscreenshot shot.png\n",
     {"ok", "error: no window to take a picture of (run with --window)"}},
    {"UnclosedQuote", "pref set string k \"abc\n", {"error: a quoted string is not closed"}},
    {"WrongArgumentCount",
     "frames\nscene now\nlaunch now\n",
     {"error: usage: frames N", "error: usage: scene", "error: usage: launch [development]"}},
    {"NeedsARunningGame",
     "frames 1\nseconds 1\nwait-scene second\nscene\ntap 1 2\ncall probe bump\nactive title\n",
     {"error: frames needs a running game; launch it first",
      "error: seconds needs a running game; launch it first",
      "error: wait-scene needs a running game; launch it first",
      "error: scene needs a running game; launch it first",
      "error: tap needs a running game; launch it first",
      "error: call needs a running game; launch it first",
      "error: active needs a running game; launch it first"}},
    {"InstanceFieldBeforeLaunch", "get probe.count\n", {"error: no live probe component"}},
    {"ResetOnlyBeforeLaunch",
     "launch\nreset\nlaunch\n",
     {"ok", "error: reset works only before launch", "error: the game is already launched"}},
    {"BadNumbers",
     "launch\nframes -1\nframes two\nseconds -1\nwait-scene second soon\ntap 1\ntap x 2\n"
     "seed -1\n",
     {"ok", "error: frames takes a whole number from 0 to 216000, not -1",
      "error: frames takes a whole number from 0 to 216000, not two",
      "error: seconds takes a number of seconds from 0 to 3600, not -1",
      "error: wait-scene takes a number of seconds from 0 to 3600, not soon",
      "error: usage: tap X Y", "error: tap needs two numbers: X Y on the 1280x720 canvas",
      "error: seed needs a whole number, 0 or more"}},
    {"AdMistakes",
     "ad playing\nlaunch\nad\nad fly\nad ready\nad fill maybe\nad close\nad end done\n"
     "ad end skipped\nad playing\nad shown\nad ready video\n",
     {"error: ad needs a running game; launch it first", "ok",
      "error: usage: ad playing|details|shown|ready|fill|close|end ...",
      "error: usage: ad playing | ad details | ad shown | ad ready PLACEMENT | ad fill on|off | "
      "ad close | ad end finished|skipped|failed",
      "error: usage: ad playing | ad details | ad shown | ad ready PLACEMENT | ad fill on|off | "
      "ad close | ad end finished|skipped|failed",
      "error: usage: ad playing | ad details | ad shown | ad ready PLACEMENT | ad fill on|off | "
      "ad close | ad end finished|skipped|failed",
      "error: no video ad is playing",
      "error: usage: ad playing | ad details | ad shown | ad ready PLACEMENT | ad fill on|off | "
      "ad close | ad end finished|skipped|failed",
      "error: no video ad is playing", "none", "0", "false"}},
    {"AutopilotMistakes",
     "launch\nautopilot maybe\nautopilot on sloppy\nautopilot off precise\nautopilot on precise\n"
     "autopilot on\nautopilot off\n",
     {"ok", "error: usage: autopilot on [human|precise] | autopilot off",
      "error: autopilot plays human or precise, not sloppy",
      "error: usage: autopilot on [human|precise] | autopilot off", "ok", "ok", "ok"}},
    {"BadAppFacts",
     "network maybe\nplatform nokia\ntoday 2023-02-29\n",
     {"error: usage: network on|off",
      "error: unknown platform nokia; it is android, ios, editor or desktop",
      "error: today needs a real date as YYYY-MM-DD, not 2023-02-29"}},
    {"BadPrefLines",
     "pref\npref get\npref drop k\npref set int k ten\npref set float k x\npref set bool k 1\n"
     "pref set int k\n",
     {"error: usage: pref has KEY | pref get KEY | pref set int|float|string KEY VALUE",
      "error: usage: pref has KEY | pref get KEY | pref set int|float|string KEY VALUE",
      "error: usage: pref has KEY | pref get KEY | pref set int|float|string KEY VALUE",
      "error: pref set int needs a whole number, not ten",
      "error: pref set float needs a number, not x",
      "error: pref set takes int, float or string, not bool",
      "error: usage: pref set int|float|string KEY VALUE"}},
    {"UnknownTypeFieldOperation",
     "launch\ncall ghost bump\nget ghost.count\nget probe.ghost\nget probe\ncall probe ghost\n",
     {"ok", "error: unknown type ghost", "error: unknown type ghost",
      "error: probe has no field ghost", "error: expected TYPE.FIELD, not probe",
      "error: probe has no operation ghost"}},
    {"AmbiguousComponent",
     "launch\ncall counter click_once\nget counter.clicks\n",
     {"ok", "error: 2 live counter components; pick one with counter@left, counter@right",
      "error: 2 live counter components; pick one with counter@left, counter@right"}},
    {"WrongArguments",
     "launch\ncall probe add\ncall probe bump 1\ncall probe add \"five\"\ncall probe add 1.5\n"
     "call probe pick @nowhere\ncall probe add five\ncall probe add 99999999999\n",
     {"ok", "error: add takes an int", "error: bump takes no argument",
      "error: add takes an int, not a string", "error: add takes an int, not a float",
      "error: no object named nowhere",
      "error: cannot read five as a value (an int, a float, true, false, a \"quoted string\", "
      "none, @OBJECT or TYPE.FIELD)",
      "error: cannot read 99999999999 as a value (an int, a float, true, false, a \"quoted "
      "string\", none, @OBJECT or TYPE.FIELD)"}},
    {"WrongFieldValues",
     "launch\nset probe.count 1.5\nset probe.flag 1\nset probe.list 1\n",
     {"ok", "error: probe.count holds an int, not a float",
      "error: probe.flag holds a bool, not an int", "error: probe.list holds a list, not an int"}},
    {"BadObjects",
     "launch\nactive nowhere\nactive pair\nactive ui/nowhere\ntext bar\nfill title\n"
     "active probe.count\ncall counter@nowhere click_once\n",
     {"ok", "error: no object named nowhere",
      "error: several objects named pair (2); name one by its path: pair, pair",
      "error: no object at ui/nowhere", "error: bar has no text widget",
      "error: title has no image", "error: probe.count is not an object reference; it holds an int",
      "error: no object named nowhere"}},
    {"EmptyFieldReference",
     "launch\nset probe.target none\nactive probe.target\n",
     {"ok", "ok", "error: probe.target refers to no object"}},
    {"PressRefusals",
     "launch\npress locked\npress hidden_button\npress title\n",
     {"ok", "error: locked: not interactable", "error: hidden_button: not active",
      "error: title: has no button"}},
    {"UnknownScene",
     "launch\nwait-scene nowhere\n",
     {"ok", "error: no scene named nowhere in the build list"}},
};
// Some refusals in this table hang on small differences. 2023-02-29 is refused because 2023 has no
// 29 February, and 99999999999 cannot be read because it is too large for a 32-bit int. Two live
// counters are reported although "right" is inactive, so inactive objects take part in the search.
// The command list is spelled out in full in two cases, so a new command means changing both.
INSTANTIATE_TEST_SUITE_P(Mistakes, ConsoleScriptTest, ::testing::ValuesIn(mistakes), case_name);

// An expect line runs a query and compares its answer. == and != compare text, with an answer of
// several lines joined by "; ", as in MultiLineAnswersJoined. The four order signs compare the
// last number in the answer, so "int 10" counts as 10; "first" holds no number, so scene < 1
// fails. The fill of 0.25 has an exact binary form, so it can hold for both <= and >=.
const ScriptCase expectations[] = {
    {"TextComparisons",
     "launch\nexpect get probe.count == 6\nexpect text title == \"Hello\"\n"
     "expect pref get coins == absent\nexpect get probe.count != 7\nexpect prefs == end\n",
     {"ok", "ok", "ok", "ok", "ok", "ok"}},
    {"MultiLineAnswersJoined",
     "pref set int a 1\npref set float b 2.5\nexpect prefs == a = int 1; b = float 2.5; end\n",
     {"ok", "ok", "ok"}},
    {"NumberComparisonsUseTheLastNumber",
     "pref set int coins 10\nexpect pref get coins > 9\nexpect pref get coins >= 10\n"
     "expect pref get coins < 10.5\nexpect pref get coins <= 10\nexpect timescale == 1\n",
     {"ok", "ok", "ok", "ok", "ok", "ok"}},
    {"FloatsCompareExactly",
     "launch\nexpect fill bar <= 0.25\nexpect fill bar >= 0.25\n",
     {"ok", "ok", "ok"}},
    {"FailuresSayWhatWasPrinted",
     "launch\n\n# line 3 is a comment\nexpect get probe.count == 7\n"
     "expect text title != \"Hello\"\nexpect get probe.count > 6\nexpect scene < 1\n",
     {"ok", "expect failed: line 4: get probe.count printed \"6\", expected == 7",
      "expect failed: line 5: text title printed \"\\\"Hello\\\"\", expected != \"Hello\"",
      "expect failed: line 6: get probe.count printed \"6\", expected > 6",
      "expect failed: line 7: scene printed \"first\", expected < 1"}},
    {"AQueryThatFailsFailsTheExpectation",
     "expect scene == first\n",
     {"expect failed: line 1: scene printed \"error: scene needs a running game; launch it "
      "first\", expected == first"}},
    {"AnExpectedErrorHolds",
     "launch\nexpect call ghost bump == error: unknown type ghost\n",
     {"ok", "ok"}},
    {"MalformedExpectations",
     "expect scene\nexpect == 5\nexpect get probe.total < many\nexpect expect scene == x\n",
     {"error: usage: expect QUERY OP VALUE, where OP is ==, !=, <, <=, > or >=",
      "error: usage: expect QUERY OP VALUE, where OP is ==, !=, <, <=, > or >=",
      "error: < needs a number after it, not \"many\"",
      "error: expect cannot check another expect"}},
};
INSTANTIATE_TEST_SUITE_P(Expect, ConsoleScriptTest, ::testing::ValuesIn(expectations), case_name);

// Error lines of the game fail a script unless it announced them.
const ScriptCase error_lines[] = {
    {"UnannouncedErrorLineFails",
     "launch\ncall probe shout\nscene\n",
     {"ok", "ok", "error: unexpected error line: shouted", "first"}},
    {"AnnouncedErrorLineHoldsEveryTime",
     "expect-error shout\nlaunch\ncall probe shout\ncall probe shout\n",
     {"ok", "ok", "ok", "ok"}},
    {"AnnouncedErrorLineThatNeverComesFails",
     "expect-error \"no such line\"\nlaunch\n",
     {"ok", "ok", "error: expected error line never came: no such line"}},
    {"ExpectErrorNeedsAText", "expect-error\n", {"error: usage: expect-error TEXT"}},
};
// An unannounced error line is printed after the "ok" of the command that caused it and before the
// next answer. An announcement matches part of a line, so "shout" covers "shouted", and it goes on
// holding: both calls in the second case pass. Whether an announced line never came can be known
// only when the script ends, so that message is the last one printed.
INSTANTIATE_TEST_SUITE_P(ErrorLines, ConsoleScriptTest, ::testing::ValuesIn(error_lines),
                         case_name);

// The name is only shown in a failure message, so it may hold spaces. The printed lines are left
// out, since the tables above check them.
struct ExitCase {
    const char* name;
    const char* script;
    int exit_code;
};

// Borrows run() and the folder from the parameterized fixture under a suite name of its own, so
// that plain TEST_F tests can use them. Those tests have no parameter, so they must not call
// GetParam().
class ConsoleExitTest : public ConsoleScriptTest {};

TEST_F(ConsoleExitTest, IsZeroOnlyWhenNothingFailed) {
    // The third and fourth scripts end with a line that works, so their exit code of 1 shows that
    // an earlier failure is not forgotten. The last two differ only in the announcement, which
    // alone turns the same error line from a failure into a pass.
    const ExitCase cases[] = {
        {"all fine", "launch\nexpect scene == first\nlog\n", 0},
        {"nothing at all", "# just a comment\n", 0},
        {"an error line", "launch\nframes x\nexpect scene == first\n", 1},
        {"a failed expectation", "launch\nexpect scene == second\nscene\n", 1},
        {"an unannounced error line of the game", "launch\ncall probe shout\n", 1},
        {"an announced error line of the game", "expect-error shouted\nlaunch\ncall probe shout\n",
         0},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These runs share one save folder, and the static total is reset only before the test.
        // None of the scripts stores a preference or sets the total, so they do not disturb each
        // other; one that did would need a reset line.
        run(c.script);
        EXPECT_EQ(exit_code_, c.exit_code);
    }
}

// Uses run_line() so that the count can be asked for between or after lines, without the end of a
// script. Three of the five lines fail: "frames x" and "call ghost x" are mistakes and the
// expectation is wrong, which counts the same. The last line still answers 6, the untouched count
// of the probe.
TEST(ConsoleTest, GoesOnAfterAMistakeAndCountsEveryFailure) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    std::ostringstream out;
    app::Console console(session, out);
    for (const char* line :
         {"launch", "frames x", "expect scene == second", "call ghost x", "get probe.count"}) {
        console.run_line(line);
    }
    EXPECT_EQ(console.failures(), 3);
    EXPECT_EQ(lines_of(out.str()).back(), "6");
}

// Each command that runs the game stops at its limit with an error, whatever number it is given,
// and a number at the limit still runs.
TEST(ConsoleTest, DurationsAndCountsHaveLimits) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    std::ostringstream out;
    // Narrow limits of 10 frames and 0.5 s keep the accepted runs short and put the refused
    // numbers just above them.
    app::Console console(session, out, {10, 0.5});
    // The order matters, because the last line adds up what ran: 10 frames, 0.5 s or 30 frames,
    // and another 30 while waiting in vain for "second" make 70. A refused line that ran even one
    // frame would change that sum. The numbers include one too long for a 64-bit integer, and nan,
    // which compares false with both bounds and would slip through a check that only asks whether
    // a value is below 0 or above the limit.
    const std::pair<const char*, const char*> cases[] = {
        {"launch", "ok"},
        {"frames 10", "ok"},
        {"frames 11", "error: frames takes a whole number from 0 to 10, not 11"},
        {"frames 2147483647", "error: frames takes a whole number from 0 to 10, not 2147483647"},
        {"frames 99999999999999999999",
         "error: frames takes a whole number from 0 to 10, not 99999999999999999999"},
        {"seconds 0.5", "ok"},
        {"seconds 1e12", "error: seconds takes a number of seconds from 0 to 0.5, not 1e12"},
        {"seconds inf", "error: seconds takes a number of seconds from 0 to 0.5, not inf"},
        {"seconds nan", "error: seconds takes a number of seconds from 0 to 0.5, not nan"},
        {"wait-scene second 1e12",
         "error: wait-scene takes a number of seconds from 0 to 0.5, not 1e12"},
        {"wait-scene second 0.5",
         "error: second not reached within 0.5 s; the active scene is first"},
        {"get probe.frames_seen", "70"},
    };
    for (const auto& [line, printed] : cases) {
        console.run_line(line);
        // The stream keeps the output of the earlier lines too, so only its last line belongs to
        // the command just run.
        EXPECT_EQ(lines_of(out.str()).back(), printed) << line;
    }
}

// An hour is 3600 s, or 216000 frames at 60 a second. The lines ask for slightly more than that
// and are refused before anything runs, so the test does not play an hour. The wait for "first" is
// refused as well although that scene is already active, which shows that the number is checked
// before the scene.
TEST(ConsoleTest, DefaultLimitsAreAnHourOfPlay) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    std::ostringstream out;
    app::Console console(session, out);
    for (const char* line :
         {"launch", "frames 216001", "seconds 3600.01", "wait-scene first 1e12"}) {
        console.run_line(line);
    }
    EXPECT_EQ(lines_of(out.str()),
              (std::vector<std::string>{
                  "ok", "error: frames takes a whole number from 0 to 216000, not 216001",
                  "error: seconds takes a number of seconds from 0 to 3600, not 3600.01",
                  "error: wait-scene takes a number of seconds from 0 to 3600, not 1e12"}));
}

// "ok" means saved: a value the save refused is an error, and the screen says progress is not
// being saved until the value gets through.
TEST(ConsoleTest, APrefTheSaveRefusesIsAnErrorAndShownOnScreen) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    std::ostringstream out;
    app::Console console(session, out);
    // The refused write also puts an error line into the game's log. Without this announcement,
    // that line would be printed as unexpected and shift the output compared below.
    console.run_line("expect-error could not save 'total_coins'");
    console.run_line("launch");
    sqlite3* other = nullptr;
    // Opens the save the running game uses, through a second connection. The name has to match:
    // sqlite3_open creates a file that does not exist, and a lock on a new, empty database would
    // not hold up the game at all.
    ASSERT_EQ(sqlite3_open((folder.path() / "save.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. Until the
    // ROLLBACK below, a write from the game's connection fails with "database is locked", which is
    // the reason quoted in the expected lines.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The frame between the two commands gives the notice time to appear before its text is read.
    for (const char* line : {"pref set int total_coins 5", "frames 1", "text save_notice_text"}) {
        console.run_line(line);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, the new value is written and the command answers "ok". After another
    // frame the notice must have disappeared by itself, so its object is expected to be inactive.
    for (const char* line : {"pref set int total_coins 6", "frames 1", "active save_notice_text"}) {
        console.run_line(line);
    }
    // The eight entries are the answers to expect-error and launch, then to the three lines under
    // the lock, then to the three after it. "1 change" is the single refused preference.
    EXPECT_EQ(lines_of(out.str()),
              (std::vector<std::string>{
                  "ok", "ok",
                  "error: total_coins was not saved, it holds for this run only (database is "
                  "locked)",
                  "ok",
                  "\"progress is not being saved: 1 change could not be written (database is "
                  "locked)\"",
                  "ok", "ok", "false"}));
}

TEST(ConsoleTest, LaunchDevelopmentMakesADevelopmentBuild) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    std::ostringstream out;
    app::Console console(session, out);
    // Checked before the launch as well, so that the value below can only come from the argument
    // of launch.
    EXPECT_FALSE(session.world().app().development_build());
    console.run_line("launch development");
    EXPECT_TRUE(session.world().app().development_build());
    EXPECT_EQ(out.str(), "ok\n");
}

// Sets the facts without launching and reads them from the world itself, since the console answers
// only "ok" to these commands and a value that got lost would not show there.
TEST(ConsoleTest, AppFactsReachTheWorld) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    std::ostringstream out;
    app::Console console(session, out);
    for (const char* line : {"network off", "platform android", "today 2031-12-24", "seed 42"}) {
        console.run_line(line);
    }
    engine::World& world = session.world();
    EXPECT_FALSE(world.app().network_reachable());
    EXPECT_EQ(world.app().platform(), engine::Platform::android);
    const engine::CalendarDate today = world.app().today_utc();
    // Packs the date into one number, 2031 * 10000 + 12 * 100 + 24 = 20311224, so a single check
    // covers year, month and day and would notice two of them swapped.
    EXPECT_EQ(today.year * 10000 + today.month * 100 + today.day, 20311224);
    EXPECT_EQ(world.random().seed(), 42u);
}

}  // namespace
}  // namespace app_test
