/*
 * Builds a PNG in memory by hand: signature, header chunk, one data chunk and end chunk. The pixel
 * rows are wrapped in a zlib stream of uncompressed blocks, and the two checksums that PNG and
 * zlib demand are computed here.
 */
#include "tests/support/BlankPicture.h"

#include <algorithm>
#include <cstdint>

namespace test_support {

namespace {

// Works bit by bit: the subtraction gives an all-ones mask when the lowest bit is set, so the
// polynomial is applied only then.
std::uint32_t crc32(const std::string& data) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// For the single byte 97, a and b both become 98, giving 0x00620062.
std::uint32_t adler32(const std::string& data) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The checksum covers type and data but not the length.
std::string chunk(const std::string& type, const std::string& data) {
    return big_endian(static_cast<std::uint32_t>(data.size())) + type + data +
           big_endian(crc32(type + data));
}

}  // namespace

std::string blank_png(int width, int height) {
    // Each row is a filter byte of 0 and three bytes per pixel, so a 2x1 picture has 7 raw bytes.
    std::string raw;
    for (int y = 0; y < height; ++y)
        raw += '\0' + std::string(static_cast<std::size_t>(width) * 3, '\x40');
    std::string deflate = "\x78\x01";
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        // A stored block has a 16-bit length. A 150x150 picture has 67650 raw bytes and so needs
        // two blocks, of 65535 and 2115 bytes, with only the second flagged as last.
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length == raw.size();
        deflate += static_cast<char>(last ? 1 : 0);
        deflate += static_cast<char>(length & 0xff);
        deflate += static_cast<char>(length >> 8);
        deflate += static_cast<char>(~length & 0xff);
        deflate += static_cast<char>((~length >> 8) & 0xff);
        deflate += raw.substr(at, length);
    }
    deflate += big_endian(adler32(raw));
    // Eight bits per channel, RGB, no interlacing. The explicit length 5 keeps the zero bytes, at
    // which a plain literal would end.
    const std::string header = big_endian(static_cast<std::uint32_t>(width)) +
                               big_endian(static_cast<std::uint32_t>(height)) +
                               std::string("\x08\x02\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", deflate) +
           chunk("IEND", "");
}

}  // namespace test_support
