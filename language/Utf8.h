#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace language {

// Language files are outside input: a broken sequence decodes as U+FFFD instead of being read
// past, and code points outside Unicode never reach the shaping library.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
// Where the first byte stands that opens no proper UTF-8 sequence; nothing for good UTF-8.
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

}  // namespace language
