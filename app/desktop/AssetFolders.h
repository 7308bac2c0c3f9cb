#pragma once

#include <filesystem>
#include <string>

namespace desktop {

// A folder of generated art or sound ("art", "sounds"): installed beside the data
// (<prefix>/share/tamberlo/NAME for <prefix>/bin/tamberlo), or in the build folder beside a
// binary that has not been installed. The first of them that exists; the installed one if none.
std::filesystem::path asset_folder(const std::string& name);

}  // namespace desktop
