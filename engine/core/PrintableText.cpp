/*
 * Copies text while turning control characters and undecodable bytes into visible escapes. A
 * single pass settles ASCII by its byte alone and measures anything higher as a UTF-8 character
 * first. A length of 0 escapes just that byte; otherwise the whole character is copied, unless it
 * is a C1 control.
 */
#include "engine/core/PrintableText.h"

#include <cstdint>

namespace engine {

namespace {

// How many bytes the UTF-8 character at `at` takes, or 0 when it is not a whole, shortest-form
// character.
std::size_t utf8_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t least = 0;
    // 0xc0 and 0xc1 could only begin overlong forms of ASCII, so two-byte leads start at 0xc2.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // Keeps the lead's payload bits: the mask is 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4.
    std::uint32_t code = lead & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // 0xe0 0x80 0x80 gets this far with code 0, below the 0x800 that three bytes must reach, and
    // is refused.
    if (code < least || code > 0x10ffff || surrogate) return 0;
    return length;
}

void append_hex(std::string& out, unsigned char byte, const char* prefix = "\\x") {
    static constexpr char hex[] = "0123456789abcdef";
    out += prefix;
    out += hex[byte >> 4];
    out += hex[byte & 0x0f];
}

void append_control(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            append_hex(out, byte);
    }
}

// U+0080 to U+009F, the C1 controls, are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
bool is_c1_control(std::string_view character) {
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xc2 &&
           static_cast<unsigned char>(character[1]) < 0xa0;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7f) {
                append_control(out, byte);
            } else {
                out += static_cast<char>(byte);
            }
            ++at;
            continue;
        }
        const std::size_t length = utf8_length(text, at);
        if (length == 0) {
            append_hex(out, byte);
            // Skipping one byte only lets a good character after a broken lead survive: 0xe2 0x41
            // gives \xe2A.
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        if (is_c1_control(character)) {
            append_hex(out, static_cast<unsigned char>(character[1]), "\\u00");
        } else {
            out += character;
        }
        at += length;
    }
    return out;
}

}  // namespace engine
