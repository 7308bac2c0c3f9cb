#pragma once

#include <string>
#include <string_view>

namespace language {

// Arabic text as a left-to-right renderer must draw it: letters joined into their presentation
// forms (and lam-alef ligatures), each line reordered for right-to-left display.
std::string shape_right_to_left(std::string_view text);

}  // namespace language
