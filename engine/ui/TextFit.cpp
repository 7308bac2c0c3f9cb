/*
 * Finds the size and line breaks at which a label fits its box. fit_text steps down from the
 * wanted size a pixel at a time and returns the first layout whose measured extent fits. When none
 * does, shortened lays the text out at the smallest size, drops the rows beyond the box's height
 * and ends the last one in an ellipsis.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>

#include "engine/ui/TextLines.h"

namespace engine {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";
// A label keeps a little air at the ends of its box.
constexpr float usable_width = 0.92f;

std::vector<std::string> lines_at(std::string_view text, int pixel_size, int room,
                                  const FontMeasure& measure) {
    return break_lines(text, room,
                       [&](std::string_view line) { return measure.width(line, pixel_size); });
}

glm::ivec2 extent(const std::vector<std::string>& lines, int pixel_size,
                  const FontMeasure& measure) {
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, measure.width(line, pixel_size));
    return {widest, measure.line_height(pixel_size) * static_cast<int>(lines.size())};
}

bool fits(glm::ivec2 size, glm::ivec2 room) {
    return size.x <= room.x && size.y <= room.y;
}

// The last line cut back, a whole character at a time, until it and "…" fit the width.
std::string shortened_line(std::string line, int pixel_size, int room, const FontMeasure& measure) {
    // The ellipsis is measured together with the line; if it alone is too wide, the line empties
    // and the ellipsis is still returned.
    while (!line.empty() && measure.width(line + std::string(ellipsis), pixel_size) > room) {
        // A character's continuation bytes go with it, then its first byte.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
            line.pop_back();
        }
        if (!line.empty()) line.pop_back();
    }
    return line + std::string(ellipsis);
}

FittedText shortened(std::string_view text, int pixel_size, glm::ivec2 room,
                     const FontMeasure& measure) {
    FittedText fitted;
    fitted.pixel_size = pixel_size;
    fitted.shortened = true;
    const int rows = std::max(1, room.y / std::max(1, measure.line_height(pixel_size)));
    fitted.lines = lines_at(text, pixel_size, room.x, measure);
    if (static_cast<int>(fitted.lines.size()) > rows) {
        fitted.lines.resize(static_cast<std::size_t>(rows));
    }
    fitted.lines.back() = shortened_line(fitted.lines.back(), pixel_size, room.x, measure);
    fitted.size = extent(fitted.lines, pixel_size, measure);
    return fitted;
}

}  // namespace

int smallest_pixel_size(int pixel_size) {
    // Seven tenths, but not below 10 unless the label itself is smaller: 28 gives 19, 12 gives 10,
    // and 8 stays 8.
    return std::max(1, std::min(pixel_size, std::max(10, pixel_size * 7 / 10)));
}

FittedText fit_text(std::string_view text, int pixel_size, glm::ivec2 room,
                    const FontMeasure& measure) {
    // Only the width gives up air: 200 becomes 184, while the height counts in full.
    room.x = std::max(1, static_cast<int>(static_cast<float>(room.x) * usable_width));
    pixel_size = std::max(1, pixel_size);
    // Each size tries one line before breaking, so broken text at a larger size wins over a single
    // line at a smaller one.
    for (int size = pixel_size; size >= smallest_pixel_size(pixel_size); --size) {
        FittedText fitted{size, {std::string(text)}, {}, false};
        fitted.size = extent(fitted.lines, size, measure);
        if (fits(fitted.size, room)) return fitted;
        fitted.lines = lines_at(text, size, room.x, measure);
        fitted.size = extent(fitted.lines, size, measure);
        if (fits(fitted.size, room)) return fitted;
    }
    return shortened(text, smallest_pixel_size(pixel_size), room, measure);
}

}  // namespace engine
