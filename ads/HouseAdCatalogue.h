#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TextReading;
}

// Reading the house-ad catalogue of a game's web space: sixteen pairs of package identifier and
// display name, and at its end the identifiers of the five interstitial pictures, all separated
// by ",".

// The body split at every ","; empty pieces are dropped.
std::vector<std::string> catalogue_tokens(std::string_view body);

// An identifier as the catalogue writes it, cleaned: spaces and line feeds removed, then only the
// stretch from the first to the last lower-case letter ("a" to "z") kept. Empty when the token
// has no such letter.
std::string clean_identifier(std::string_view token);

// A value made safe inside a URL query: every byte but letters, digits and "-._~" escaped as
// %XX, so no identifier can end the query, start a fragment or add a parameter.
std::string escape_query_value(std::string_view value);

// The store page of a cleaned identifier: the store's prefix (ending in "?id=") and the escaped
// identifier.
std::string store_link(std::string_view store_page, std::string_view identifier);

struct CatalogueGame {
    std::string identifier;
    std::string name;
};

struct ParsedCatalogue {
    // Games 1, 2, ... in catalogue order, up to the first that cannot be read.
    std::vector<CatalogueGame> games;
    // The cleaned identifiers of the last five tokens, the last token first: entry u - 1 holds
    // t[N - u], the game of interstitial picture 6 - u.
    std::vector<std::string> from_the_end;
    // Every game and all five identifiers were read.
    bool complete = false;
    // Why the reading stopped early; empty when complete.
    std::string stopped_because;
};

constexpr int catalogue_games = 16;
constexpr int interstitial_pictures = 5;

// Reads the pairs first, then the identifiers from the end; stops at the first token that is
// missing or is an identifier without a lower-case letter.
ParsedCatalogue parse_catalogue(std::string_view body);

// A real catalogue is a few kilobytes; a reply far beyond that is refused as it arrives.
constexpr std::size_t largest_catalogue_bytes = 64u << 10;

// How a catalogue reply is read: refused above the limit, and parsed in the background into a
// ParsedCatalogue, so the frame that takes it only copies what was read.
engine::TextReading catalogue_reading();

// Where a game's catalogue, its icon atlas and an account's interstitial picture n (1-5) are
// found under the account's web link.
std::string catalogue_address(std::string_view web_link, std::string_view package_id);
std::string atlas_address(std::string_view web_link, std::string_view package_id);
std::string picture_address(std::string_view web_link, int n);
