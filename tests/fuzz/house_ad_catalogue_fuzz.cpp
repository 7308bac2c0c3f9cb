// The house-ad catalogue a web space sends: read as the downloader reads it, and every store
// link made from it checked to hold nothing a URL query cannot.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/HouseAdCatalogue.h"

namespace {

bool query_safe(std::string_view link) {
    for (char c : link) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~' || c == '%';
        if (!unreserved) return false;
    }
    return true;
}

void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const ParsedCatalogue catalogue = parse_catalogue(body);
    require(catalogue.games.size() <= catalogue_games);
    require(catalogue.from_the_end.size() <= interstitial_pictures);
    require(catalogue.complete == catalogue.stopped_because.empty());
    for (const CatalogueGame& game : catalogue.games) {
        require(!game.identifier.empty());
        require(query_safe(escape_query_value(game.identifier)));
    }
    for (const std::string& identifier : catalogue.from_the_end) {
        require(identifier.front() >= 'a' && identifier.front() <= 'z');
        require(query_safe(escape_query_value(identifier)));
    }
    return 0;
}
