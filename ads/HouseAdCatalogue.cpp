/*
 * Turns the body of a house-ad catalogue into games and picture identifiers, and builds the web
 * addresses and store links that go with them. parse_catalogue splits the body once, reads pairs
 * from the front, then cleans the last tokens, and returns at the first failure with the reason
 * and whatever it had read. The functions share no mutable state, so the parse can run in the
 * background.
 */
#include "ads/HouseAdCatalogue.h"

#include <algorithm>
#include <any>

#include "engine/net/WebClient.h"

namespace {

bool is_lower_letter(char c) {
    return c >= 'a' && c <= 'z';
}

// A token as a message shows it: a hostile catalogue's token can be as long as the reply, so
// only its start is shown, cut where a character begins.
std::string shown_token(const std::string& token) {
    constexpr std::size_t longest_shown = 40;
    if (token.size() <= longest_shown) return "\"" + token + "\"";
    // The byte at the cut is the first one left out. If it continues a UTF-8 character, the cut
    // moves back to that character's first byte: a two-byte character at bytes 39 and 40 moves it
    // from 40 to 39.
    std::size_t cut = longest_shown;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xc0) == 0x80) --cut;
    return "\"" + token.substr(0, cut) + "\"... (" + std::to_string(token.size()) + " bytes)";
}

bool is_unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::vector<std::string> catalogue_tokens(std::string_view body) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= body.size()) {
        // With no comma left, the piece runs to the end of the body and start then passes the
        // size, ending the loop. Empty pieces take no position: "a,,b" gives tokens 0 and 1.
        const std::size_t comma = std::min(body.find(',', start), body.size());
        if (comma > start) tokens.emplace_back(body.substr(start, comma - start));
        start = comma + 1;
    }
    return tokens;
}

std::string clean_identifier(std::string_view token) {
    std::string squeezed;
    std::copy_if(token.begin(), token.end(), std::back_inserter(squeezed),
                 [](char c) { return c != ' ' && c != '\n'; });
    const auto first = std::find_if(squeezed.begin(), squeezed.end(), is_lower_letter);
    if (first == squeezed.end()) return "";
    // base() points one past the last letter, the exclusive end needed here. This search cannot
    // fail once the forward one has found a letter: "1.com.game2" gives "com.game".
    const auto last = std::find_if(squeezed.rbegin(), squeezed.rend(), is_lower_letter).base();
    return std::string(first, last);
}

std::string escape_query_value(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (char c : value) {
        if (is_unreserved(c)) {
            escaped += c;
            continue;
        }
        // Unsigned, so a byte of 0x80 or more cannot give a negative index into hex; "&" is 0x26
        // and becomes "%26".
        const auto byte = static_cast<unsigned char>(c);
        escaped += '%';
        escaped += hex[byte >> 4];
        escaped += hex[byte & 0x0f];
    }
    return escaped;
}

std::string store_link(std::string_view store_page, std::string_view identifier) {
    return std::string(store_page) + escape_query_value(identifier);
}

ParsedCatalogue parse_catalogue(std::string_view body) {
    const std::vector<std::string> tokens = catalogue_tokens(body);
    const std::size_t count = tokens.size();
    ParsedCatalogue parsed;
    for (std::size_t k = 1; k <= catalogue_games; ++k) {
        // Game 1 takes tokens 0 and 1, game 16 tokens 30 and 31.
        const std::size_t at = 2 * k - 2;
        if (at + 1 >= count) {
            parsed.stopped_because = "game " + std::to_string(k) + " is missing";
            return parsed;
        }
        std::string identifier = clean_identifier(tokens[at]);
        if (identifier.empty()) {
            parsed.stopped_because =
                "game " + std::to_string(k) + " has no identifier: " + shown_token(tokens[at]);
            return parsed;
        }
        parsed.games.push_back({std::move(identifier), tokens[at + 1]});
    }
    // At least 32 tokens exist here, so count - u stays in range. With exactly 32, these five also
    // belong to games 14 to 16.
    for (std::size_t u = 1; u <= interstitial_pictures; ++u) {
        std::string identifier = clean_identifier(tokens[count - u]);
        if (identifier.empty()) {
            parsed.stopped_because = "the identifier of picture " + std::to_string(6 - u) +
                                     " is not one: " + shown_token(tokens[count - u]);
            return parsed;
        }
        parsed.from_the_end.push_back(std::move(identifier));
    }
    parsed.complete = true;
    return parsed;
}

// The std::any holds a ParsedCatalogue, so whoever takes it must cast to exactly that type.
engine::TextReading catalogue_reading() {
    return {largest_catalogue_bytes,
            [](std::string_view body) { return std::any(parse_catalogue(body)); }};
}

std::string catalogue_address(std::string_view web_link, std::string_view package_id) {
    return std::string(web_link) + std::string(package_id) + "/compaign.html";
}

std::string atlas_address(std::string_view web_link, std::string_view package_id) {
    return std::string(web_link) + std::string(package_id) + "/ads.jpg";
}

std::string picture_address(std::string_view web_link, int n) {
    return std::string(web_link) + "inst/" + std::to_string(n) + ".jpg";
}
