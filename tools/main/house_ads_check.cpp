// Fetches a house-ad web space as the game would and says what the game would make of it;
// CTest runs it on the sample web space.
#include <iostream>
#include <string>

#include "ads/HouseAdSettings.h"
#include "engine/app/AppFacts.h"
#include "engine/net/WebClient.h"
#include "kit/DataFiles.h"
#include "tools/HouseAdsCheck.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tamberlo_house_ads_check WEB_LINK [PACKAGE_ID]\n"
                     "  WEB_LINK is the web space's address, ending in \"/\"; PACKAGE_ID is the "
                     "game's (com.tamberlo.game)\n";
        return 2;
    }
    std::string web_link = argv[1];
    if (!web_link.ends_with("/")) web_link += "/";
    const std::string package_id = argc > 2 ? argv[2] : engine::AppFacts().package_id();
    const HouseAdSettings settings = read_house_ad_settings(kit::data_folder() / "house_ads.json");
    if (!settings.problem.empty()) {
        std::cerr << "house-ad settings house_ads.json: " << settings.problem << "\n";
        return 1;
    }
    engine::WebClient web;
    const HouseAdsReport report =
        check_house_ads(web, web_link, package_id, settings.android_store_page);
    for (const std::string& line : report.lines) std::cout << line << "\n";
    std::cout << (report.all_good ? "the web space is whole" : "the web space has problems")
              << "\n";
    return report.all_good ? 0 : 1;
}
