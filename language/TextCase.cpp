#include "language/TextCase.h"

#include "language/Utf8.h"

namespace language {

namespace {

bool between(char32_t code, char32_t first, char32_t last) {
    return code >= first && code <= last;
}

// Latin Extended-A pairs each capital with the small letter after it, on even code points in
// some runs and on odd ones in others.
char32_t upper_latin_extended(char32_t code) {
    const bool capital_even = between(code, 0x100, 0x137) || between(code, 0x14A, 0x177);
    const bool capital_odd = between(code, 0x139, 0x148) || between(code, 0x179, 0x17E);
    if (capital_even && code % 2 == 1) return code - 1;
    if (capital_odd && code % 2 == 0) return code - 1;
    return code;
}

char32_t upper_letter(char32_t code) {
    if (between(code, U'a', U'z')) return code - 0x20;
    if (between(code, 0xE0, 0xFE) && code != 0xF7) return code - 0x20;
    if (code == 0xFF) return 0x178;
    // The Turkish dotless i is the one letter of its run whose capital is not its neighbour.
    if (code == 0x131) return U'I';
    if (between(code, 0x100, 0x17F)) return upper_latin_extended(code);
    if (between(code, 0x3B1, 0x3C9) && code != 0x3C2) return code - 0x20;
    if (between(code, 0x430, 0x44F)) return code - 0x20;
    if (between(code, 0x450, 0x45F)) return code - 0x50;
    return code;
}

}  // namespace

std::string upper_case(std::string_view text) {
    std::u32string letters = decode_utf8(text);
    for (char32_t& letter : letters) letter = upper_letter(letter);
    return encode_utf8(letters);
}

}  // namespace language
