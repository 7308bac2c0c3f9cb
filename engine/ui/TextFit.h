#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// How a font measures: the width of a line and the height lines stand apart, in pixels, at a
// pixel size. The window measures with the font it draws with; a check may measure with it too.
struct FontMeasure {
    std::function<int(std::string_view text, int pixel_size)> width;
    std::function<int(int pixel_size)> line_height;
};

// A label laid into its box: the size it is drawn at, its lines top first, and how much room
// they take.
struct FittedText {
    int pixel_size = 0;
    std::vector<std::string> lines;
    glm::ivec2 size{0};
    // The text would not fit even at the smallest size on every line the box has room for,
    // so its end gave way to "…".
    bool shortened = false;
};

// The smallest a label of this size may be drawn: far enough down that a long translation
// fits, not so far that it reads smaller than the labels around it.
int smallest_pixel_size(int pixel_size);

// Lays the text into a box of `room` pixels: on one line at its own size if it fits, else at
// the largest size down to smallest_pixel_size at which it fits on one line or broken into
// as many lines as the box is tall enough for; only when nothing fits is its end shortened.
FittedText fit_text(std::string_view text, int pixel_size, glm::ivec2 room,
                    const FontMeasure& measure);

}  // namespace engine
