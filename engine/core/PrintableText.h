#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside (a web reply, a file, a typed command) made safe to print or log: control
// characters (C0, DEL and C1) and bytes that are not UTF-8 are written as escapes ("\n", "\t",
// "\r", "\xHH", "\u00HH" for a C1 control), so they can neither drive the terminal nor forge a line
// of their own. Every other character, Arabic and Cyrillic included, stays as it is.
std::string printable(std::string_view text);

}  // namespace engine
