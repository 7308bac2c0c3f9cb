#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace engine {
struct PlayedSound;
struct PrefEntry;
}  // namespace engine

namespace app {

// One word of a console line. A "quoted string" stays one word, its escapes resolved; the
// position lets a command take the rest of the line as written.
struct Word {
    std::string text;
    bool quoted = false;
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct SplitLine {
    std::vector<Word> words;
    // The line up to its comment; the words' positions point into it.
    std::string code;
    // Why the line could not be split (an unclosed quote, say); empty when it could.
    std::string error;
};

// Splits at spaces; `#` outside a quoted string starts a comment that runs to the end.
SplitLine split_line(std::string_view line);

std::string trim(std::string_view text);

// Whole-text readers: "12abc" is not a number.
std::optional<int> read_int(std::string_view text);
// A number with or without a point; an int reads as a float too.
std::optional<float> read_float(std::string_view text);
std::optional<double> read_double(std::string_view text);
std::optional<std::uint64_t> read_seed(std::string_view text);

// A value written out in full: an int, a float, true or false, a quoted string, or none for the
// empty object reference. Empty for anything else (names, TYPE.FIELD).
std::optional<engine::Value> read_literal(const Word& word);

// The last number in a printed answer ("int 10" -> 10), for the ordering comparisons.
std::optional<double> last_number(std::string_view text);

// `int 10`, `float 0.5`, `string "yes"`.
std::string pref_text(const engine::PrefEntry& entry);
// `debug: TEXT` / `error: TEXT`, kept to one line.
std::string log_text(const engine::LogLine& line);
// `CLIP from OBJECT volume V`, plus ` muted` for a muted source.
std::string sound_text(const engine::PlayedSound& sound);

}  // namespace app
