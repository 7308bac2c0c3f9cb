/*
 * Converts between UTF-8 bytes and code points, and finds the first malformed byte sequence.
 * Decoding and checking both step through the text with read_sequence(), so they agree on what is
 * malformed and on where the next sequence starts. The decoder puts U+FFFD in place of a bad
 * sequence, and the encoder does so for a value that is no Unicode scalar.
 */
#include "language/Utf8.h"

namespace language {

namespace {

constexpr char32_t replacement = U'\uFFFD';

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte opens, its payload bits, and the smallest code point such a
// sequence may carry (anything smaller is an overlong spelling).
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t minimum;
};

// The high bits give the length: 0xE2 opens three bytes, with payload 2 and minimum 0x800. A
// continuation byte or anything from 0xF8 up opens nothing and gets length 0.
Lead read_lead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters of their own.
bool is_scalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// One sequence read from `at`: its code point, how many bytes it took, and whether it is a
// proper spelling of a Unicode scalar value.
struct Sequence {
    char32_t code;
    std::size_t used;
    bool valid;
};

// Needs `at` inside the text. Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82
// to 0x20AC, the euro sign.
Sequence read_sequence(std::string_view text, std::size_t at) {
    const Lead lead = read_lead(static_cast<unsigned char>(text[at]));
    // Starts at 1 even for a bad lead byte, so the callers' loops always move forward.
    std::size_t used = 1;
    char32_t code = lead.bits;
    // Stops at the first byte that does not continue the sequence and leaves it for the next read:
    // E2 82 41 uses two bytes, and the 41 is still read as "A".
    while (used < lead.length && at + used < text.size() &&
           is_continuation(static_cast<unsigned char>(text[at + used]))) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + used]) & 0x3Fu);
        ++used;
    }
    const bool whole = lead.length > 0 && used == lead.length;
    // C0 80 is complete but carries 0, below the minimum of 0x80 for two bytes, so it is refused.
    return {code, used, whole && code >= lead.minimum && is_scalar(code)};
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = read_sequence(text, at);
        decoded.push_back(sequence.valid ? sequence.code : replacement);
        at += sequence.used;
    }
    return decoded;
}

std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = read_sequence(text, at);
        if (!sequence.valid) return at;
        at += sequence.used;
    }
    return std::nullopt;
}

std::string encode_utf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t code : text) {
        if (!is_scalar(code)) code = replacement;
        if (code < 0x80) {
            encoded.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // The arabic letter U+0627 becomes D8 A7: 0x18 goes into the lead byte and 0x27 into
            // the continuation.
            encoded.push_back(static_cast<char>(0xC0 | (code >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (code >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (code >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return encoded;
}

}  // namespace language
