// Breaking arbitrary text (a label of a damaged language file) into lines: the first byte is the
// room, each byte counts one unit of width. Every word must come out once, on a line no wider
// than the room unless it stands alone.

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/TextLines.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::size_t words_in(std::string_view text) {
    std::size_t words = 0;
    bool inside = false;
    for (char c : text) {
        const bool gap = c == ' ' || c == '\n';
        if (!gap && !inside) ++words;
        inside = !gap;
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int room = data[0];
    const std::string_view text = fuzz::text_of(data + 1, size - 1);
    const auto width = [](std::string_view line) { return static_cast<int>(line.size()); };
    const std::vector<std::string> lines = engine::break_lines(text, room, width);
    std::size_t words = 0;
    for (const std::string& line : lines) {
        const std::size_t here = words_in(line);
        if (here > 1 && width(line) > room) std::abort();
        words += here;
    }
    if (words != words_in(text)) std::abort();
    return 0;
}
