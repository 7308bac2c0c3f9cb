/*
 * Turns the command line into one run and its exit code. run_program answers help and version
 * itself and otherwise passes the options to run_console or run_play, which each build a
 * GameSession, stop if it refuses, and attach a window when one is wanted. The session comes first
 * because the window is opened on it. It keeps only a raw pointer to the front end, so both runs
 * detach that pointer before the front end is destroyed.
 */
#include "app/Program.h"

#include <fstream>

#include "app/Console.h"
#include "app/ConsoleText.h"
#include "app/Options.h"
#include "app/PlayRun.h"

namespace app {

namespace {

constexpr int usage_error = 2;
constexpr int save_in_use = 3;

int refuse(const GameSession& session, std::ostream& err) {
    err << "tamberlo: " << session.refusal() << '\n';
    return save_in_use;
}

// The window for a session, or nullptr with the reason when it cannot be had.
std::unique_ptr<FrontEnd> open_window(const WindowOpener& window, GameSession& session,
                                      std::string& why) {
    // The functions of a WindowOpener may be empty, and calling an empty std::function throws, so
    // this test comes first.
    if (!window.open) {
        why = "this build has no desktop client";
        return nullptr;
    }
    auto front_end = window.open(session, why);
    // The session is given a plain pointer while the caller receives the ownership, so the caller
    // must keep the result alive until it has called set_front_end(nullptr).
    if (front_end) session.set_front_end(front_end.get());
    return front_end;
}

// A person at the window plays until they close it or the game quits.
int play_by_hand(GameSession& session, std::ostream& out) {
    std::string why;
    if (!session.launch(why)) {
        out << "cannot start the game: " << why << '\n';
        return 1;
    }
    while (!session.window_closed() && !session.world().quit_requested()) {
        session.run_frame(session.play_step());
    }
    return 0;
}

int run_console(const Options& options, const ProgramStreams& streams,
                const SceneFiller& fill_build_list, const WindowOpener& window) {
    std::ifstream script;
    if (options.script) {
        // A folder opens as a stream that reads nothing; a pipe is a script like any file.
        std::error_code ignored;
        if (!std::filesystem::is_directory(*options.script, ignored)) script.open(*options.script);
        // A folder never reaches open, so the stream stays closed and this one test catches
        // folders and unreadable files alike.
        if (!script.is_open()) {
            streams.err << "tamberlo: cannot read the script " << options.script->string() << '\n';
            return usage_error;
        }
    }
    // Built only after the script has opened, so a bad path ends the run with code 2 and no
    // session is set up.
    GameSession session(session_settings(options, streams.err), fill_build_list);
    if (!session.refusal().empty()) return refuse(session, streams.err);
    std::unique_ptr<FrontEnd> front_end;
    if (options.window) {
        std::string why;
        front_end = open_window(window, session, why);
        if (!front_end) {
            streams.err << "tamberlo: cannot open a window: " << why << '\n';
            return 1;
        }
    }
    Console console(session, streams.out);
    const int code = console.run(options.script ? script : streams.in);
    // Must come before the return: locals are destroyed in reverse order, so front_end goes while
    // the session still stands and would be left holding a dead pointer.
    session.set_front_end(nullptr);
    return code;
}

// Headless wins over a window asked for by option. An explicit window is tried even with no
// display, so that the failure gets reported. With neither option, a window is wanted only when
// the opener has both functions and a display is present.
bool wants_window(const Options& options, const WindowOpener& window) {
    if (options.headless) return false;
    if (options.window) return true;
    return window.open && window.display_present && window.display_present();
}

int run_play(const Options& options, const ProgramStreams& streams,
             const SceneFiller& fill_build_list, const WindowOpener& window) {
    GameSession session(session_settings(options, streams.err), fill_build_list);
    if (!session.refusal().empty()) return refuse(session, streams.err);
    std::unique_ptr<FrontEnd> front_end;
    if (wants_window(options, window)) {
        std::string why;
        front_end = open_window(window, session, why);
        // Only a window asked for by option is worth failing for. One that was merely possible
        // falls through to headless play, with the reason printed.
        if (!front_end && options.window) {
            streams.err << "tamberlo: cannot open a window: " << why << '\n';
            return 1;
        }
        if (!front_end) {
            streams.out << "tamberlo: no window (" << why
                        << "), playing headless with the autopilot\n";
        }
    } else {
        streams.out << "tamberlo: " << (options.headless ? "--headless" : "no display")
                    << ", playing headless with the autopilot\n";
    }
    int code = 0;
    if (front_end && !options.autopilot) {
        streams.out << "tamberlo: playing in a window\n";
        code = play_by_hand(session, streams.out);
    } else {
        if (front_end)
            streams.out << "tamberlo: playing in a window, the autopilot at the controls\n";
        code = PlayRun(session, streams.out, options.missions).run();
    }
    session.set_front_end(nullptr);
    return code;
}

}  // namespace

SessionSettings session_settings(const Options& options, std::ostream& err) {
    SessionSettings settings;
    settings.save_dir = options.save_dir;
    settings.seed = options.seed;
    settings.development = options.development;
    settings.pilot_mode = options.pilot_mode;
    settings.house_ads = options.house_ads;
    settings.analytics = options.analytics;
    settings.without_saving = options.without_saving;
    settings.frame_report = options.frame_report;
    // The console reads its log through `log`; a play run shows the person watching its errors,
    // which the debug lines would drown. The log file beside the save holds them all.
    const bool shows_errors = !options.console;
    if (shows_errors || options.verbose) {
        // The sink holds a reference to err, so that stream must outlive the session. A plain
        // console run gets no sink, a verbose run of either kind prints each line, and a play run
        // that is not verbose prints errors alone.
        settings.log_sink = [&err, shows_errors,
                             verbose = options.verbose](const engine::LogLine& line) {
            if (verbose || (shows_errors && line.level == engine::LogLevel::error)) {
                err << log_text(line) << '\n';
            }
        };
    }
    return settings;
}

int run_program(std::span<const std::string_view> arguments, const ProgramStreams& streams,
                std::string_view version, const SceneFiller& fill_build_list,
                const WindowOpener& window) {
    const ParsedOptions parsed = parse_options(arguments);
    if (!parsed.error.empty()) {
        streams.err << "tamberlo: " << parsed.error << " (tamberlo --help lists the options)\n";
        return usage_error;
    }
    const Options& options = parsed.options;
    if (options.help) {
        streams.out << help_text();
        return 0;
    }
    if (options.version) {
        streams.out << "tamberlo " << version << '\n';
        return 0;
    }
    if (options.console) return run_console(options, streams, fill_build_list, window);
    return run_play(options, streams, fill_build_list, window);
}

}  // namespace app
