/*
 * Turns the command line into an Options value and writes the help text, both from one table of
 * options. parse_options walks the arguments and hands each to read_option, which splits off a
 * value, looks the name up in the table and lets apply store the result. A problem travels back as
 * a non-empty message, and the first one ends the walk. Nothing is printed or acted on here: even
 * help and version are only recorded for the caller.
 */
#include "app/Options.h"

#include <algorithm>
#include <array>

#include "app/ConsoleText.h"

namespace app {

namespace {

// Ties a row of option_table to its case in apply. A new option needs an id here, a row in the
// table and a case there; the switch has no default, so an id without a case would be accepted and
// change nothing.
enum class OptionId {
    console,
    script,
    save_dir,
    without_saving,
    seed,
    development,
    missions,
    house_ads,
    analytics,
    window,
    headless,
    autopilot,
    autopilot_mode,
    frame_report,
    verbose,
    help,
    version
};

// One option as the parser and the help text both see it. The value placeholder does double duty:
// when it is not empty, read_option demands a value and names the placeholder in its complaint, as
// in "--seed needs N". The views point at string literals, so they stay valid for the whole run.
struct OptionEntry {
    OptionId id;
    std::string_view name;
    std::string_view value;  // empty for a flag
    std::string_view meaning;
};

// The order of the rows is the order of the help. The count is written out and must grow with the
// rows: too small does not compile, while too large leaves blank rows that help_text would print.
constexpr std::array<OptionEntry, 17> option_table{{
    {OptionId::console, "--console", "", "read automation commands instead of playing"},
    {OptionId::script, "--script", "FILE",
     "read the console's commands from FILE (implies --console)"},
    {OptionId::save_dir, "--save-dir", "DIR", "keep the save in DIR instead of the data folder"},
    {OptionId::without_saving, "--without-saving", "",
     "play on the save but keep nothing (also while another copy holds it)"},
    {OptionId::seed, "--seed", "N", "seed the random source with N instead of the clock"},
    {OptionId::development, "--development", "", "run as a development build"},
    {OptionId::missions, "--missions", "N", "missions the autopilot plays after the menu (3)"},
    {OptionId::house_ads, "--house-ads", "URL",
     "take the house ads from the web space at URL (off: none)"},
    {OptionId::analytics, "--analytics", "URL", "deliver analytics events to the collector at URL"},
    {OptionId::window, "--window", "",
     "play in a window (with --console: show the console's game)"},
    {OptionId::headless, "--headless", "", "play without a window, with the autopilot"},
    {OptionId::autopilot, "--autopilot", "", "in a window, let the autopilot play while you watch"},
    {OptionId::autopilot_mode, "--autopilot-mode", "MODE",
     "human (the default: reacts, misses, takes cover) or precise (a sure aim)"},
    {OptionId::frame_report, "--frame-report", "FILE",
     "in a window, write each frame's times and draws to FILE, and their summary at exit"},
    {OptionId::verbose, "--verbose", "",
     "show the debug lines on the terminal too (they are kept in tamberlo.log beside the save)"},
    {OptionId::help, "--help", "", "print this help and exit"},
    {OptionId::version, "--version", "", "print the version and exit"},
}};

// Matches the whole name exactly, case included, so an abbreviation is not found. The pointer
// leads into the constant table and stays valid; null means no such option.
const OptionEntry* find_option(std::string_view name) {
    const auto option = std::find_if(option_table.begin(), option_table.end(),
                                     [&](const OptionEntry& s) { return s.name == name; });
    return option == option_table.end() ? nullptr : &*option;
}

// Stores one option's value; says why when the value does not fit.
void apply(const OptionEntry& option, std::string_view value, Options& options, std::string& why) {
    // A repeated option overwrites what it stored before, so the last value wins. In the cases
    // that can refuse a value, the field keeps what it held and why is filled, which ends the
    // parsing.
    switch (option.id) {
        case OptionId::console:
            options.console = true;
            break;
        case OptionId::script:
            options.script = std::filesystem::path(value);
            options.console = true;
            break;
        case OptionId::save_dir:
            options.save_dir = std::filesystem::path(value);
            break;
        case OptionId::seed:
            options.seed = read_seed(value);
            if (!options.seed)
                why = "--seed needs a whole number, 0 or more, not " + std::string(value);
            break;
        case OptionId::development:
            options.development = true;
            break;
        case OptionId::without_saving:
            options.without_saving = true;
            break;
        case OptionId::missions: {
            // The limit is checked while the count is still 64 bits wide, so the cast to int
            // cannot overflow. 1000 is accepted and 1001 refused; 0 is allowed too and ends the
            // run at the menu.
            constexpr std::uint64_t most_missions = 1000;
            const auto count = read_seed(value);
            if (count && *count <= most_missions) {
                options.missions = static_cast<int>(*count);
            } else {
                why = "--missions needs a whole number from 0 to 1000, not " + std::string(value);
            }
            break;
        }
        case OptionId::house_ads:
            options.house_ads = std::string(value);
            break;
        case OptionId::analytics:
            options.analytics = std::string(value);
            break;
        case OptionId::window:
            options.window = true;
            break;
        case OptionId::headless:
            options.headless = true;
            break;
        case OptionId::autopilot:
            options.autopilot = true;
            break;
        case OptionId::autopilot_mode:
            if (const auto mode = pilot_mode_from_name(value)) {
                options.pilot_mode = *mode;
            } else {
                why = "--autopilot-mode needs human or precise, not " + std::string(value);
            }
            break;
        case OptionId::frame_report:
            options.frame_report = std::filesystem::path(value);
            break;
        case OptionId::verbose:
            options.verbose = true;
            break;
        case OptionId::help:
            options.help = true;
            break;
        case OptionId::version:
            options.version = true;
            break;
    }
}

// Reads the option at `at` (and its value, moving `at` past it); answers why it cannot.
std::string read_option(std::span<const std::string_view> arguments, std::size_t& at,
                        Options& options) {
    const std::string_view argument = arguments[at];
    const auto equals = argument.find('=');
    // Without an equals sign find gives npos, and substr then takes the whole argument as the
    // name. Only the first equals sign splits: "--save-dir=a=b" gives the name "--save-dir" and
    // the value "a=b".
    const std::string_view name = argument.substr(0, equals);
    const OptionEntry* option = find_option(name);
    if (!option) {
        // The leading dash only picks the wording: "--sed=7" is an unknown option, "level" an
        // unexpected argument. The message quotes the argument whole, with whatever follows the
        // equals sign.
        return (argument.starts_with("-") ? "unknown option " : "unexpected argument ") +
               std::string(argument);
    }
    std::string_view value;
    if (option->value.empty()) {
        if (equals != std::string_view::npos) return std::string(name) + " takes no value";
    } else {
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            // Leaves the index on the value, and the loop in parse_options then steps past it.
            // With "--seed 7" at 0 and 1, the index becomes 1 here and 2 in the loop. The next
            // argument is taken whatever it looks like, even with a leading dash.
            value = arguments[++at];
        }
        // Catches "--seed=", an empty next argument and an option that stands last with nothing
        // after it. Because of this, apply never receives an empty value for an option that takes
        // one.
        if (value.empty()) return std::string(name) + " needs " + std::string(option->value);
    }
    std::string why;
    apply(*option, value, options, why);
    return why;
}

}  // namespace

ParsedOptions parse_options(std::span<const std::string_view> arguments) {
    ParsedOptions parsed;
    // The index is passed by reference because read_option may consume two arguments. After an
    // error the options read so far remain in the result, so a caller must look at the error
    // first.
    for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        parsed.error = read_option(arguments, i, parsed.options);
    }
    // Checked after the loop so that the order of the two flags does not matter, and skipped when
    // there is an error already, which keeps the first message.
    if (parsed.error.empty() && parsed.options.window && parsed.options.headless) {
        parsed.error = "--window and --headless exclude each other";
    }
    return parsed;
}

std::string help_text() {
    std::string text =
        "usage: tamberlo [--window | --headless] [--autopilot] [--autopilot-mode MODE] "
        "[--console [--script FILE]] [--save-dir DIR] [--without-saving] [--seed N] "
        "[--development] [--verbose]\n"
        "Without --console the game opens a window when there is a display; without one it "
        "plays headless, with an autopilot answering for the player.\n\n";
    for (const OptionEntry& option : option_table) {
        std::string left = std::string(option.name);
        if (!option.value.empty()) left += " " + std::string(option.value);
        // Pads the left column to 18 characters, or to two spaces beyond a longer entry. "--seed
        // N" has 8 and is filled to 18; "--autopilot-mode MODE" has 21 and becomes 23, so its
        // meaning starts further right instead of running into it.
        left.resize(std::max<std::size_t>(left.size() + 2, 18), ' ');
        text += "  " + left + std::string(option.meaning) + "\n";
    }
    return text;
}

}  // namespace app
