#pragma once

#include <string>
#include <string_view>

namespace language {

// Upper case for the scripts of the game's languages: Latin (with its accented letters), Greek
// and Cyrillic; other scripts have no case and stay as they are.
std::string upper_case(std::string_view text);

}  // namespace language
