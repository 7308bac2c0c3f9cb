/*
 * Checks the text and geometry helpers behind the house ads, without a world or a server. A
 * catalogue body is split at commas, read as sixteen identifier and name pairs, and its last five
 * tokens are then taken from the end as the picture games. Identifiers are cleaned before they go
 * into store links, and names are kept as written. The atlas test covers where icons lie in the
 * picture and what happens when it is too small.
 */
#include "ads/HouseAdCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/HouseAdAtlas.h"

namespace {

// "id1,name1,...,id16,name16" followed by `extra` tokens.
std::string catalogue_with(const std::vector<std::string>& extra) {
    std::string body;
    for (int k = 1; k <= 16; ++k) {
        // k = 1 gives the letter 'a' and k = 16 gives 'p'. The comma left at the end does no harm,
        // because empty pieces are dropped.
        body += "com.pub.game" + std::string(1, static_cast<char>('a' + k - 1)) + ",Game " +
                std::to_string(k) + ",";
    }
    for (const std::string& token : extra) body += token + ",";
    return body;
}

TEST(HouseAdCatalogue, CleansIdentifiersToTheirLowerCaseStretch) {
    struct Case {
        const char* token;
        const char* cleaned;
    };
    // Whitespace goes first, then everything outside the first and last lower-case letter.
    // "com.pub.three12a9" therefore keeps 12, which stands before its last letter, but loses the
    // 9; "Com.Pub.Five" loses only its leading C; and "12345" has no such letter, so nothing is
    // left.
    for (const Case& c : {
             Case{" com.pub.one\n", "com.pub.one"},
             Case{"com.pub.two2", "com.pub.two"},
             Case{"com.pub.three12a9", "com.pub.three12a"},
             Case{"\"com.pub.four\"\r", "com.pub.four"},
             Case{"Com.Pub.Five", "om.Pub.Five"},
             Case{"com pub\nsix", "compubsix"},
             Case{"12345", ""},
             Case{" \n", ""},
         }) {
        EXPECT_EQ(clean_identifier(c.token), c.cleaned) << c.token;
    }
}

TEST(HouseAdCatalogue, EscapesWhatAQueryCannotHoldInAStoreLink) {
    EXPECT_EQ(store_link("https://store/details?id=", "com.pub.game_x-1~"),
              "https://store/details?id=com.pub.game_x-1~");
    // Unescaped, the '&' would begin a second query parameter and the '#' a fragment, so the store
    // would see an identifier cut short at "com.a".
    EXPECT_EQ(store_link("https://store/details?id=", "com.a&id=evil#top"),
              "https://store/details?id=com.a%26id%3Devil%23top");
    // Escaping goes byte by byte: the two UTF-8 bytes C3 A9 of one accented letter become two
    // escapes.
    EXPECT_EQ(escape_query_value("a/b?c d\r\xc3\xa9"), "a%2Fb%3Fc%20d%0D%C3%A9");
}

TEST(HouseAdCatalogue, SplitsAtEveryCommaAndDropsEmptyPieces) {
    EXPECT_EQ(catalogue_tokens(",,a,,b\n,"), (std::vector<std::string>{"a", "b\n"}));
    EXPECT_TRUE(catalogue_tokens("").empty());
}

TEST(HouseAdCatalogue, ThirtySevenTokensGiveSixteenGamesAndFivePictures) {
    // Sixteen pairs fill t[0] to t[31], and the five extra tokens are t[32] to t[36].
    const ParsedCatalogue parsed = parse_catalogue(
        catalogue_with({"com.p.one", "com.p.two", "com.p.three", "com.p.four", "com.p.five"}));
    ASSERT_TRUE(parsed.complete) << parsed.stopped_because;
    ASSERT_EQ(parsed.games.size(), 16u);
    EXPECT_EQ(parsed.games[0].identifier, "com.pub.gamea");
    EXPECT_EQ(parsed.games[15].name, "Game 16");
    // The last token first: t[36] is picture 5's game.
    EXPECT_EQ(parsed.from_the_end,
              (std::vector<std::string>{"com.p.five", "com.p.four", "com.p.three", "com.p.two",
                                        "com.p.one"}));
}

TEST(HouseAdCatalogue, ThirtyTwoTokensTakeThePictureGamesFromThePairs) {
    // With no extra tokens the last five overlap the pairs: name 16, identifier 16, name 15,
    // identifier 15, name 14. "Game 16" cleaned runs from its 'a' to its 'e', which gives "ame".
    // The parser still calls such a catalogue complete.
    const ParsedCatalogue parsed = parse_catalogue(catalogue_with({}));
    ASSERT_TRUE(parsed.complete);
    // t[27] to t[31]: names are cleaned like identifiers.
    EXPECT_EQ(parsed.from_the_end,
              (std::vector<std::string>{"ame", "com.pub.gamep", "ame", "com.pub.gameo", "ame"}));
}

TEST(HouseAdCatalogue, StopsAtTheFirstTokenItCannotRead) {
    struct Case {
        std::string body;
        std::size_t games;
        const char* because;
    };
    // The first body ends after one pair. In the second, "2024" has no lower-case letter, so
    // cleaning leaves no identifier, but the two games before it are kept. In the third, "99" is
    // the last token and so the first one read for the pictures, as picture 5.
    for (const Case& c : {
             Case{"com.a.b,\nFirst game", 1, "game 2 is missing"},
             Case{"com.a.b,One,com.c.d,Two,2024,Three", 2, "game 3 has no identifier: \"2024\""},
             Case{catalogue_with({"com.p.one", "99"}), 16,
                  "the identifier of picture 5 is not one: \"99\""},
         }) {
        const ParsedCatalogue parsed = parse_catalogue(c.body);
        EXPECT_FALSE(parsed.complete);
        EXPECT_EQ(parsed.games.size(), c.games);
        EXPECT_EQ(parsed.stopped_because, c.because);
    }
    // A display name is taken exactly as written, line feed and all.
    EXPECT_EQ(parse_catalogue("com.a.b,\nFirst game").games[0].name, "\nFirst game");
}

TEST(HouseAdAtlas, IconsAreTheTilesRowByRowFromTheTop) {
    // Rectangles count y from the bottom, so the top row lies at 384. Icon k is in column (k - 1)
    // % 4 and row (k - 1) / 4: icon 6 is column 1, row 1, which gives x = 128 and y = 384 - 128 =
    // 256.
    EXPECT_EQ(atlas_icon_area(1), (engine::PixelRect{0, 384, 128, 128}));
    EXPECT_EQ(atlas_icon_area(4), (engine::PixelRect{384, 384, 128, 128}));
    EXPECT_EQ(atlas_icon_area(6), (engine::PixelRect{128, 256, 128, 128}));
    EXPECT_EQ(atlas_icon_area(16), (engine::PixelRect{384, 0, 128, 128}));
    const auto small = std::make_shared<engine::Texture>("small", 256, 512);
    const auto icons = cut_atlas_icons(small);
    ASSERT_EQ(icons.size(), 16u);
    EXPECT_TRUE(icons[0]);
    // Icon 3 would start at x = 256, just past the right edge. It becomes an empty entry instead
    // of being left out, so index k - 1 still means icon k.
    EXPECT_FALSE(icons[2]) << "icon 3 lies outside a 256-wide atlas";
    EXPECT_EQ(icons[0]->pivot(), glm::vec2(0.5f, 0.5f));
}

}  // namespace
