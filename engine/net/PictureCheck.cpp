#include "engine/net/PictureCheck.h"

namespace engine {

namespace {

constexpr std::uint8_t start_of_image = 0xd8;
constexpr std::uint8_t end_of_image = 0xd9;
constexpr std::uint8_t start_of_scan = 0xda;
constexpr std::uint8_t huffman_tables = 0xc4;
constexpr std::size_t png_signature_size = 8;

std::uint32_t big_endian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool is_restart(std::uint8_t marker) {
    return marker >= 0xd0 && marker <= 0xd7;
}

// Frames other than baseline (C0) and extended sequential (C1) Huffman frames.
bool is_other_frame(std::uint8_t marker) {
    return marker >= 0xc2 && marker <= 0xcf && marker != huffman_tables && marker != 0xc8 &&
           marker != 0xcc;
}

// Which of the four DC (class 0) and four AC (class 1) Huffman tables the file has defined.
using DefinedTables = bool[2][4];

// One DHT segment: each table's sixteen code counts must add up to at most 256 values, and the
// codes of each length must fit in the codes that length has left.
std::string huffman_problem(std::span<const std::uint8_t> segment, DefinedTables& defined) {
    std::size_t at = 0;
    while (at < segment.size()) {
        if (at + 17 > segment.size()) return "a Huffman table is cut short";
        const std::uint8_t kind = segment[at];
        if ((kind >> 4) > 1 || (kind & 15) > 3) return "a Huffman table has a wrong number";
        std::uint32_t values = 0, codes = 0;
        for (int length = 1; length <= 16; ++length) {
            const std::uint32_t count = segment[at + static_cast<std::size_t>(length)];
            codes = (codes << 1) + count;
            if (codes > (1u << length)) return "a Huffman table has more codes than fit";
            values += count;
        }
        if (values > 256) return "a Huffman table has more than 256 values";
        defined[kind >> 4][kind & 15] = true;
        at += 17 + values;
        if (at > segment.size()) return "a Huffman table is cut short";
    }
    return "";
}

// A scan may only use tables defined before it: the decoder reads an undefined one as it finds
// it in memory.
std::string scan_problem(std::span<const std::uint8_t> segment, const DefinedTables& defined) {
    if (segment.empty()) return "a JPEG scan is cut short";
    const std::size_t components = segment[0];
    if (segment.size() < 1 + 2 * components + 3) return "a JPEG scan is cut short";
    for (std::size_t i = 0; i < components; ++i) {
        const std::uint8_t tables = segment[2 + 2 * i];
        const int dc = tables >> 4, ac = tables & 15;
        if (dc > 3 || ac > 3 || !defined[0][dc] || !defined[1][ac]) {
            return "a JPEG scan uses a Huffman table the file does not define";
        }
    }
    return "";
}

// Skips entropy-coded data up to the next marker, reading it as the decoder does: 0xFF fill
// bytes run on to the byte that ends them, which is a stuffed data byte when it is 0, a restart
// marker, or the next segment's marker. Answers the position of the 0xFF just before that
// marker, or the size when none follows.
std::size_t after_scan_data(std::span<const std::uint8_t> bytes, std::size_t at) {
    while (at < bytes.size()) {
        if (bytes[at] != 0xff) {
            ++at;
            continue;
        }
        std::size_t end_of_fill = at + 1;
        while (end_of_fill < bytes.size() && bytes[end_of_fill] == 0xff) ++end_of_fill;
        if (end_of_fill >= bytes.size()) return bytes.size();
        const std::uint8_t after = bytes[end_of_fill];
        if (after != 0 && !is_restart(after)) return end_of_fill - 1;
        at = end_of_fill + 1;
    }
    return bytes.size();
}

// The segments the decoder reads; for any other marker it stops, and so does this walk.
bool is_known_segment(std::uint8_t marker) {
    return marker == 0xc0 || marker == 0xc1 || marker == huffman_tables ||
           marker == start_of_scan || marker == 0xdb || marker == 0xdc || marker == 0xdd ||
           (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
}

}  // namespace

std::string jpeg_structure_problem(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != start_of_image) return "not a JPEG";
    DefinedTables defined = {};
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xff) return "a JPEG segment does not start where one should";
        const std::uint8_t marker = bytes[at + 1];
        at += 2;
        if (marker == 0xff) {
            --at;
            continue;
        }
        if (marker == end_of_image) return "";
        if (is_restart(marker) || marker == 0x01) continue;
        if (is_other_frame(marker)) return "only baseline JPEG pictures are decoded";
        if (!is_known_segment(marker)) return "a JPEG has a marker the decoder does not know";
        if (at + 2 > bytes.size()) return "a JPEG segment is cut short";
        const std::size_t length = big_endian(bytes, at, 2);
        if (length < 2 || at + length > bytes.size()) return "a JPEG segment is cut short";
        const auto segment = bytes.subspan(at + 2, length - 2);
        std::string problem;
        if (marker == huffman_tables) problem = huffman_problem(segment, defined);
        if (marker == start_of_scan) problem = scan_problem(segment, defined);
        if (!problem.empty()) return problem;
        at += length;
        if (marker == start_of_scan) at = after_scan_data(bytes, at);
    }
    // A picture cut before its end marker is still worth decoding: the decoder fills what is
    // missing, as it does for a picture whose download was cut.
    return "";
}

PictureSize jpeg_header_size(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 9 <= bytes.size() && bytes[at] == 0xff) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == start_of_scan || marker == end_of_image) break;
        if (marker == 0xc0 || marker == 0xc1 || is_other_frame(marker)) {
            return {big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2)};
        }
        at += 2 + big_endian(bytes, at + 2, 2);
    }
    return {};
}

PictureSize png_header_size(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t header_end = png_signature_size + 8 + 8;
    if (bytes.size() < header_end || big_endian(bytes, png_signature_size + 4, 4) != 0x49484452u) {
        return {};
    }
    return {big_endian(bytes, png_signature_size + 8, 4),
            big_endian(bytes, png_signature_size + 12, 4)};
}

std::string png_structure_problem(std::span<const std::uint8_t> bytes) {
    std::size_t at = png_signature_size;
    // A chunk cut short still counts: the decoder reads its length and type before it notices.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = big_endian(bytes, at, 4);
        const std::uint32_t type = big_endian(bytes, at + 4, 4);
        if (length > bytes.size() - at - 8) return "a PNG chunk runs past the end of the file";
        if (type == 0x49444154u && length == 0) return "a PNG has an empty image-data chunk";
        if (type == 0x49454e44u) return "";
        at += 12 + length;
    }
    return "";
}

}  // namespace engine
