/*
 * Closes a run's dealings with the web: it keeps the world running for a while so that waiting
 * analytics events can go out, then puts the downloads and event counts into words. The counts are
 * read when the summary is built, so delivery has to come first for its results to show.
 */
#include "app/WebSummary.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "ads/Get_Data_From_Server.h"
#include "ads/HouseAdLookup.h"
#include "services/Analytics.h"

namespace app {

namespace {

constexpr auto longest_delivery_wait = std::chrono::seconds(5);

std::string house_ads_line(const Get_Data_From_Server* downloader) {
    if (!downloader) return "house ads: no ads object";
    const std::string from = downloader->MyWebLink.empty() ? "no web space" : downloader->MyWebLink;
    if (!downloader->LinksGot) return "house ads: nothing downloaded from " + from;
    const auto games =
        std::count_if(downloader->native_names.begin() + 1, downloader->native_names.end(),
                      [](const std::string& name) { return !name.empty(); });
    // Icons are counted from the first slot on, while the names above are counted from the second.
    const auto icons =
        std::count_if(downloader->native_images.begin(), downloader->native_images.end(),
                      [](const engine::SpriteRef& icon) { return icon != nullptr; });
    return "house ads: downloaded from " + from + ": catalogue of " + std::to_string(games) +
           " games, " + std::to_string(icons) + " icons, " +
           std::to_string(Get_Data_From_Server::inst_counter) + " interstitial pictures";
}

}  // namespace

void deliver_waiting_events(engine::World& world) {
    auto& analytics = world.service<services::Analytics>();
    if (analytics.collector().empty()) return;
    // The steady clock is not moved by changes to the system time.
    const auto give_up = std::chrono::steady_clock::now() + longest_delivery_wait;
    // The time is tested between frames; what still waits after five seconds is left and shows up
    // in the summary as waiting.
    while (analytics.waiting_count() > 0 && std::chrono::steady_clock::now() < give_up) {
        world.run_frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::string> web_summary(engine::World& world) {
    const auto& analytics = world.service<services::Analytics>();
    // Without a collector the delivered count is worded as events kept in the queue file.
    const std::string where = analytics.collector().empty()
                                  ? "kept in the queue file (no collector)"
                                  : "delivered to " + analytics.collector();
    return {house_ads_line(find_downloader(world)),
            "analytics: " + std::to_string(analytics.sent_count()) + " events sent, " +
                std::to_string(analytics.delivered_count()) + " " + where + ", " +
                std::to_string(analytics.waiting_count()) + " waiting"};
}

}  // namespace app
