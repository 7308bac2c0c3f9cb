/*
 * Downloads the files of a house-ad web space and turns them into printable lines and one overall
 * verdict. check_house_ads() starts all the requests first and only then waits for them one by
 * one, so the downloads can overlap while the lines keep a fixed order: catalogue, atlas,
 * pictures. The report functions append to the same HouseAdsReport and only ever lower all_good,
 * so one failure decides the verdict without cutting the report short.
 */
#include "tools/HouseAdsCheck.h"

#include <chrono>
#include <memory>
#include <thread>

#include "ads/HouseAdAtlas.h"
#include "ads/HouseAdCatalogue.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Value.h"
#include "engine/net/WebClient.h"

namespace {

// Blocks the calling thread and sets no time limit of its own: it returns once the reply counts as
// done, whether it succeeded or failed, so callers test succeeded() next.
void wait_for(const std::shared_ptr<engine::WebReply>& reply) {
    while (!reply->is_done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

std::string size_of(const engine::Texture& texture) {
    return std::to_string(texture.width()) + "x" + std::to_string(texture.height());
}

void report_catalogue(const engine::WebReply& reply, const std::string& store_page,
                      HouseAdsReport& report) {
    const std::string where = "catalogue " + reply.address();
    if (!reply.succeeded()) {
        report.lines.push_back(where + ": " + reply.error());
        report.all_good = false;
        return;
    }
    // The digest is there because the request was made with catalogue_reading(); a request without
    // that reader could not be reported here.
    const ParsedCatalogue& catalogue = *reply.digest<ParsedCatalogue>();
    report.lines.push_back(where + ": " + std::to_string(catalogue_tokens(reply.text()).size()) +
                           " tokens");
    for (std::size_t k = 0; k < catalogue.games.size(); ++k) {
        const CatalogueGame& game = catalogue.games[k];
        report.lines.push_back("game " + std::to_string(k + 1) + ": " + game.identifier + " " +
                               engine::quote(game.name) + " " +
                               store_link(store_page, game.identifier));
    }
    // The identifiers are stored last picture first, so walking backwards prints them in rising
    // order. With all five, u = 5 gives picture 1 and u = 1 gives picture 5. With only two read,
    // the lines are pictures 4 and 5, so the numbers stay right for a short catalogue.
    for (std::size_t u = catalogue.from_the_end.size(); u > 0; --u) {
        report.lines.push_back("picture " + std::to_string(6 - u) +
                               " game: " + catalogue.from_the_end[u - 1]);
    }
    // Whatever was read before the stop has been listed above, which shows how far the catalogue
    // got.
    if (!catalogue.complete) {
        report.lines.push_back("the catalogue stops early: " + catalogue.stopped_because);
        report.all_good = false;
    }
}

void report_atlas(const engine::WebReply& reply, HouseAdsReport& report) {
    const std::string where = "atlas " + reply.address();
    if (!reply.succeeded()) {
        report.lines.push_back(where + ": " + reply.error());
        report.all_good = false;
        return;
    }
    const engine::Texture& atlas = *reply.texture();
    const bool fits = atlas.width() == atlas_side && atlas.height() == atlas_side;
    report.lines.push_back(where + ": " + size_of(atlas) +
                           (fits ? "" : ", not 512x512: the icons outside it stay built in"));
    // The earlier verdict is kept in the expression, so a fitting atlas cannot hide a failed
    // catalogue.
    report.all_good = report.all_good && fits;
}

void report_picture(int n, const engine::WebReply& reply, HouseAdsReport& report) {
    const std::string where = "picture " + std::to_string(n) + " " + reply.address();
    if (!reply.succeeded()) {
        report.lines.push_back(where + ": " + reply.error());
        report.all_good = false;
        return;
    }
    report.lines.push_back(where + ": " + size_of(*reply.texture()) + ", decodes");
}

}  // namespace

HouseAdsReport check_house_ads(engine::WebClient& web, const std::string& web_link,
                               const std::string& package_id, const std::string& store_page) {
    const auto catalogue =
        web.get_text(catalogue_address(web_link, package_id), catalogue_reading());
    const auto atlas = web.get_picture(atlas_address(web_link, package_id));
    std::vector<std::shared_ptr<engine::WebReply>> pictures;
    for (int n = 1; n <= interstitial_pictures; ++n) {
        pictures.push_back(web.get_picture(picture_address(web_link, n)));
    }
    HouseAdsReport report;
    wait_for(catalogue);
    report_catalogue(*catalogue, store_page, report);
    wait_for(atlas);
    report_atlas(*atlas, report);
    for (int n = 1; n <= interstitial_pictures; ++n) {
        // Pictures are numbered from 1 and the vector from 0, so picture 1 is entry 0.
        wait_for(pictures[n - 1]);
        report_picture(n, *pictures[n - 1], report);
    }
    // Names and identifiers come from whoever serves the web space: nothing they hold may
    // drive the terminal the report is printed on.
    for (std::string& line : report.lines) line = engine::printable(line);
    return report;
}
