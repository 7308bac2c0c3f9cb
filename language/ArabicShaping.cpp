#include "language/ArabicShaping.h"

#include <fribidi.h>

#include <vector>

#include "language/Utf8.h"

namespace language {

namespace {

// Where a ligature swallows a letter FriBidi leaves a zero-width no-break space; a renderer would
// draw it as a box.
constexpr char32_t ligature_filler = U'\uFEFF';

std::u32string shape_line(const std::u32string& line) {
    if (line.empty()) return line;
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr,
                         nullptr)) {
        return line;
    }
    std::u32string shaped;
    shaped.reserve(logical.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        if (visual[static_cast<std::size_t>(i)] != ligature_filler) {
            shaped.push_back(static_cast<char32_t>(visual[static_cast<std::size_t>(i)]));
        }
    }
    return shaped;
}

}  // namespace

std::string shape_right_to_left(std::string_view text) {
    const std::u32string logical = decode_utf8(text);
    std::u32string shaped;
    std::size_t line_start = 0;
    // Each line is its own paragraph, so a two-line label keeps its first line on top.
    while (true) {
        const std::size_t line_end = logical.find(U'\n', line_start);
        shaped += shape_line(logical.substr(line_start, line_end - line_start));
        if (line_end == std::u32string::npos) break;
        shaped.push_back(U'\n');
        line_start = line_end + 1;
    }
    return encode_utf8(shaped);
}

}  // namespace language
