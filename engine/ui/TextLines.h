#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How wide a piece of text is drawn, in whatever units the room is given in.
using TextWidth = std::function<int(std::string_view)>;

// Whether the text holds letters of a right-to-left script (Hebrew, Arabic and their
// presentation forms).
bool reads_right_to_left(std::string_view text);

// The text broken at spaces into lines no wider than `room`, top line first; a word wider than
// the room stands alone on its line, and a line break in the text always breaks. A right-to-left
// text arrives in display order (the string tables shape and reorder it), so its first words
// stand at the right end of each paragraph: its lines are taken from that end, each line still
// in display order.
std::vector<std::string> break_lines(std::string_view text, int room, const TextWidth& width);

}  // namespace engine
