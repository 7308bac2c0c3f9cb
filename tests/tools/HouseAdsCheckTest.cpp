/*
 * Serves a small, deliberately broken web space from a local HTTP server, lets check_house_ads
 * fetch it through a WebClient, and looks for the expected findings in the returned report. The
 * routes must be set before the check runs, because the check does its fetching during that one
 * call. One pass covers the catalogue, the icon atlas and the numbered pictures, so a fault in one
 * of them must not keep the others from being reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/net/WebClient.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SamplePictures.h"
#include "tools/HouseAdsCheck.h"

namespace {

using test_support::LocalHttpServer;

// Compares whole lines, so a finding with one different number counts as missing.
bool has_line(const HouseAdsReport& report, const std::string& line) {
    return std::find(report.lines.begin(), report.lines.end(), line) != report.lines.end();
}

TEST(HouseAdsCheck, SaysWhatTheGameWouldMakeOfAFaultyWebSpace) {
    LocalHttpServer server;
    // Control characters from the web space are shown escaped, never sent to the terminal.
    server.route("/ads/com.tamberlo.game/compaign.html",
                 {200, " com.a\x1b[2J.one\n,\nFirst\x1b]0;owned\x07,"});
    // The length is passed because PNG data contains zero bytes, at which a plain C string would
    // end.
    server.route("/ads/com.tamberlo.game/ads.jpg",
                 {200, std::string(reinterpret_cast<const char*>(test_support::tiny_png),
                                   sizeof test_support::tiny_png)});
    server.route("/ads/inst/1.jpg", {200, "<html></html>"});
    // Picture 3 gets no route at all, which is where its HTTP 404 comes from.
    server.route("/ads/inst/2.jpg", {500, "down"});
    engine::WebClient web;
    const HouseAdsReport report =
        check_house_ads(web, server.url("/ads/"), "com.tamberlo.game", "https://store/?id=");
    EXPECT_FALSE(report.all_good);
    const std::string web_space = server.url("/ads/");
    // The entries without a concatenation are wrapped in std::string because a braced list in a
    // range-for needs elements of one type.
    for (const std::string& line : {
             "catalogue " + web_space + "com.tamberlo.game/compaign.html: 2 tokens",
             std::string("game 1: com.a\\x1b[2J.one \"\\nFirst\\x1b]0;owned\\x07\" "
                         "https://store/?id=com.a%1B%5B2J.one"),
             std::string("the catalogue stops early: game 2 is missing"),
             "atlas " + web_space +
                 "com.tamberlo.game/ads.jpg: 4x2, not 512x512: the icons outside it stay built in",
             "picture 1 " + web_space + "inst/1.jpg: not a JPEG or PNG picture",
             "picture 2 " + web_space + "inst/2.jpg: HTTP 500",
             "picture 3 " + web_space + "inst/3.jpg: HTTP 404",
         }) {
        EXPECT_TRUE(has_line(report, line)) << "missing: " << line;
    }
}

}  // namespace
