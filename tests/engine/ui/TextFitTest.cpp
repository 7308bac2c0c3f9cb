/*
 * Checks how a label is fitted into a box: at the asked size, smaller, over two lines, or cut
 * short with an ellipsis. The measure is plain arithmetic, so expected sizes can be worked out by
 * hand. Table cases share one test body; a separate test pins the limit on shrinking.
 */
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include <cctype>

namespace engine {

namespace {

// Every letter is as wide as the size, and lines stand the size apart.
const FontMeasure square_letters{
    [](std::string_view text, int size) { return static_cast<int>(text.size()) * size; },
    [](int size) { return size; }};

struct FitCase {
    const char* what;
    const char* text;
    glm::ivec2 room;
    // SETTINGS in a width of 160 needs 152 plus a tenth, 167.2, at size 19, but only 158.4 at 18.
    int pixel_size;
    // The measure counts bytes, so the ellipsis is three wide: CONF with it takes 7 * 14 = 98, or
    // 107.8 with the air, within 110.
    std::vector<std::string> lines;
    bool shortened;
};

class TextFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, LaysTheLabelIntoItsBox) {
    const FitCase& c = GetParam();
    const FittedText fitted = fit_text(c.text, 20, c.room, square_letters);
    EXPECT_EQ(fitted.pixel_size, c.pixel_size);
    EXPECT_EQ(fitted.lines, c.lines);
    EXPECT_EQ(fitted.shortened, c.shortened);
    EXPECT_LE(fitted.size.x, c.room.x);
    EXPECT_LE(fitted.size.y, c.room.y);
}

// Boxes are given a tenth wider than the lines need, for the air a label keeps at its ends.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitTest,
    testing::Values(FitCase{"at its own size", "PLAY", {100, 30}, 20, {"PLAY"}, false},
                    FitCase{"smaller, on one line", "SETTINGS", {160, 30}, 18, {"SETTINGS"}, false},
                    FitCase{"on two lines where the box is tall",
                            "MORE GAMES",
                            {110, 45},
                            20,
                            {"MORE", "GAMES"},
                            false},
                    FitCase{"shortened when nothing else fits",
                            "CONFIDENTIALITY",
                            {110, 30},
                            14,
                            {"CONF\xE2\x80\xA6"},
                            true},
                    FitCase{"shortened by whole letters",
                            "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96",
                            {125, 30},
                            14,
                            {"\xD0\x96\xD0\x96\xE2\x80\xA6"},
                            true}),
    [](const auto& param_info) {
        // GoogleTest allows only letters, digits and underscores here, and names must stay
        // distinct after the replacement.
        std::string name = param_info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(TextFit, TheSmallestSizeKeepsALabelReadable) {
    // Seven tenths of 40 is 28; for 12 that would be 8.4, so 10 holds instead, while 8 is not
    // raised above itself.
    EXPECT_EQ(smallest_pixel_size(40), 28);
    EXPECT_EQ(smallest_pixel_size(12), 10);
    EXPECT_EQ(smallest_pixel_size(8), 8);
}

}  // namespace

}  // namespace engine
