#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/PilotMode.h"

namespace app {

// What the command line asks of the executable.
struct Options {
    bool console = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> save_dir;
    std::optional<std::uint64_t> seed;
    bool development = false;
    bool without_saving = false;
    // Missions the autopilot plays after reaching the menu.
    int missions = 3;
    // The house-ad web space to use instead of the account's own.
    std::optional<std::string> house_ads;
    // Where analytics events are delivered; the data file's collector otherwise.
    std::optional<std::string> analytics;
    // Where the game shows: in a window, headless, or (neither set) in a window when there is a
    // display. The console is headless unless --window is given.
    bool window = false;
    bool headless = false;
    // In a window, the autopilot plays while a person watches.
    bool autopilot = false;
    // How the autopilot fights: as a person would, or with a sure aim.
    PilotMode pilot_mode = PilotMode::human;
    // In a window, where each frame's times and draws go, with their summary at exit.
    std::optional<std::filesystem::path> frame_report;
    // Debug lines on the terminal too, not only in the log file.
    bool verbose = false;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    // Why the command line cannot be used; empty when it can.
    std::string error;
};

// Options take their value as the next argument or after "=" (--seed=7). A script implies the
// console.
ParsedOptions parse_options(std::span<const std::string_view> arguments);

// The text of --help: every option, one a line.
std::string help_text();

}  // namespace app
