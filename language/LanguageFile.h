#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextFile.h"

namespace language {

// What one language file holds:
//   <Language ID="5" LANG="العربية">
//     <Text key="PLAY">العب</Text>
//     ...
//   </Language>
// Every child element of the root is one text, whatever its element name.
struct LanguageTable {
    // None when the file has no usable ID; its texts are then never looked up.
    std::optional<int> id;
    std::string name;
    std::map<std::string, std::string> texts;
    // What is wrong with the file, each phrased to follow the file's name.
    std::vector<std::string> faults;
};

// Far more than a language's few hundred texts take; a larger file is refused unread.
constexpr std::uintmax_t largest_language_file = engine::megabytes;

// Never throws: a damaged document answers with its faults and whatever could be read. A key
// that comes again keeps its first translation; a document that is not UTF-8 is not read.
LanguageTable read_language_file(std::string_view xml);
// The same from a file; one that cannot be read (missing, a folder, a device, unreadable) has
// the fault "is missing or cannot be read", one that is too large says so.
LanguageTable read_language_file(const engine::TextFile& file);
// An error line for a fault of the file: `language file "languages/arabic.xml" has no ID`.
std::string fault_line(const engine::TextFile& file, const std::string& fault);

}  // namespace language
