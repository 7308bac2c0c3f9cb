// The console's hand on the video ad network: what is playing, which placement is ready, fill
// on or off, and closing or ending the ad on the screen.
#include <cstdio>

#include "app/ConsoleCommands.h"
#include "services/VideoAdNetwork.h"

namespace app {

namespace {

constexpr std::string_view ad_usage =
    "ad playing | ad details | ad shown | ad ready PLACEMENT | ad fill on|off | ad close | "
    "ad end finished|skipped|failed";

std::optional<services::AdResult> result_named(std::string_view name) {
    for (auto result :
         {services::AdResult::failed, services::AdResult::skipped, services::AdResult::finished}) {
        if (services::result_name(result) == name) return result;
    }
    return std::nullopt;
}

std::string details(const services::VideoAd& ad) {
    char played[32];
    std::snprintf(played, sizeof played, ", played %.1f s", static_cast<double>(ad.played));
    return ad.description() + played;
}

}  // namespace

// Closing or ending an ad runs one frame, so that the game has its result when the command
// returns.
Reply ConsoleCommands::ad(Args args) {
    auto& network = world().service<services::VideoAdNetwork>();
    const std::string& action = args[0].text;
    const services::VideoAd* playing = network.playing();
    if (args.size() == 1 && action == "playing") {
        return Reply::answer(playing ? playing->placement : "none");
    }
    if (args.size() == 1 && action == "details") {
        return Reply::answer(playing ? details(*playing) : "none");
    }
    if (args.size() == 1 && action == "shown") {
        return Reply::answer(std::to_string(network.ads_shown()));
    }
    if (args.size() == 2 && action == "ready") {
        return Reply::answer(network.is_ready(args[1].text) ? "true" : "false");
    }
    if (args.size() == 2 && action == "fill" && (args[1].text == "on" || args[1].text == "off")) {
        network.set_fill(args[1].text == "on" ? services::VideoAdNetwork::Fill::always
                                              : services::VideoAdNetwork::Fill::never);
        return Reply::ok();
    }
    if (args.size() == 1 && action == "close") {
        if (!playing) return Reply::error("no video ad is playing");
        if (!network.close()) {
            return Reply::error("the ad's close button has not appeared yet (" + details(*playing) +
                                ")");
        }
        step();
        return Reply::ok();
    }
    if (args.size() == 2 && action == "end") {
        const auto result = result_named(args[1].text);
        if (!result) return Reply::error("usage: " + std::string(ad_usage));
        if (!network.end_playing(*result)) return Reply::error("no video ad is playing");
        step();
        return Reply::ok();
    }
    return Reply::error("usage: " + std::string(ad_usage));
}

}  // namespace app
