#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The decoder trusts a file's structure more than a picture from the web deserves: a JPEG's
// Huffman tables are used before they are checked, and a progressive JPEG takes paths that have
// read out of bounds. So every JPEG and PNG is walked first, and what the decoder could not
// handle safely is refused here with the reason ("" when the file may be decoded): a JPEG that
// is not baseline, whose Huffman tables do not fit or whose scans use tables it never defined, a
// PNG chunk that runs past the end or an empty image-data chunk.
std::string jpeg_structure_problem(std::span<const std::uint8_t> bytes);
std::string png_structure_problem(std::span<const std::uint8_t> bytes);

// The size a JPEG's frame header or a PNG's header chunk gives, read without the decoder: the
// decoder refuses a picture too large to decode with a reason that is then lost, as it goes on to
// try every other kind of picture it knows. Both zero when the header is not found.
struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
PictureSize jpeg_header_size(std::span<const std::uint8_t> bytes);
PictureSize png_header_size(std::span<const std::uint8_t> bytes);

}  // namespace engine
