#include "app/Program.h"

#include <fstream>

#include "app/Console.h"
#include "app/ConsoleText.h"
#include "app/Options.h"
#include "app/PlayRun.h"

namespace app {

namespace {

constexpr int usage_error = 2;

SessionSettings settings_for(const Options& options, std::ostream& err) {
    SessionSettings settings;
    settings.save_dir = options.save_dir;
    settings.seed = options.seed;
    settings.development = options.development;
    settings.house_ads = options.house_ads;
    settings.analytics = options.analytics;
    // The console reads its log through `log`; a play run shows it to the person watching.
    if (!options.console) {
        settings.log_sink = [&err](const engine::LogLine& line) { err << log_text(line) << '\n'; };
    }
    return settings;
}

int run_console(const Options& options, const ProgramStreams& streams,
                const SceneFiller& fill_build_list) {
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            streams.err << "tamberlo: cannot read the script " << options.script->string() << '\n';
            return usage_error;
        }
    }
    GameSession session(settings_for(options, streams.err), fill_build_list);
    Console console(session, streams.out);
    return console.run(options.script ? script : streams.in);
}

}  // namespace

int run_program(std::span<const std::string_view> arguments, const ProgramStreams& streams,
                std::string_view version, const SceneFiller& fill_build_list) {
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
    if (options.console) return run_console(options, streams, fill_build_list);
    GameSession session(settings_for(options, streams.err), fill_build_list);
    return PlayRun(session, streams.out, options.missions).run();
}

}  // namespace app
