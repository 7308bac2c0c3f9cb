/*
 * Turns console text into words and values, and engine records back into single lines of text. A
 * line passes through split_line, whose words keep both their text and their offsets; read_literal
 * then gives one word a typed value. The number readers share read_whole, which accepts a text
 * only if all of it parses. In the other direction, last_number picks a number out of printed text
 * by scanning with number_length. Nothing here keeps state between calls.
 */
#include "app/ConsoleText.h"

#include <cctype>
#include <charconv>

#include "engine/audio/AudioOutput.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

bool is_space(char c) {
    // The cast matters because isspace is undefined for a negative char, which bytes outside ASCII
    // can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

char unescaped(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return c;
    }
}

// Reads a quoted word starting at the opening quote; `at` ends past the closing quote.
bool read_quoted(std::string_view line, std::size_t& at, Word& word, std::string& error) {
    word.quoted = true;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            // The end of the line, a space or a # may follow the closing quote, so "a"b is an
            // error rather than two words.
            if (at < line.size() && !is_space(line[at]) && line[at] != '#') {
                error = "a closing quote must be followed by a space";
                return false;
            }
            return true;
        }
        // A backslash that ends the line has nothing to escape; it is added as text and the word
        // then fails as unclosed.
        if (c == '\\' && at + 1 < line.size()) {
            const char next = line[++at];
            if (next == '"' || next == '\\' || next == 'n' || next == 'r' || next == 't') {
                word.text += unescaped(next);
            } else {
                // An unknown escape keeps its backslash, so \d stays two characters.
                word.text += '\\';
                word.text += next;
            }
            continue;
        }
        word.text += c;
    }
    error = "a quoted string is not closed";
    return false;
}

std::string single_line(std::string_view text) {
    std::string line;
    for (char c : text) {
        // A line break becomes the two characters \n and a carriage return is dropped, so CR LF
        // also leaves just \n.
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

template <class Number>
std::optional<Number> read_whole(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error covers values out of range, and the end check rejects leftovers: "12abc" stops
    // after 12. A leading space or plus sign fails too, as does a minus for an unsigned type.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::size_t digits_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
}

// The length of the number written at `at` (-12, 3.5, .5, 1e-3), or 0 when none starts there.
// One pass over the text, so the longest answer costs no more than reading it.
std::size_t number_length(std::string_view text, std::size_t at) {
    std::size_t end = at < text.size() && text[at] == '-' ? at + 1 : at;
    const std::size_t whole = digits_at(text, end);
    end += whole;
    const bool point = end < text.size() && text[end] == '.';
    const std::size_t fraction = point ? digits_at(text, end + 1) : 0;
    // A lone sign or point is no number; digits on either side of the point are enough.
    if (whole == 0 && fraction == 0) return 0;
    if (point) end += 1 + fraction;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
        const std::size_t digits = digits_at(text, exponent);
        // The exponent counts only if it has digits: "1e-3" has length 4, but "3em" has length 1
        // and the e is left over.
        if (digits > 0) end = exponent + digits;
    }
    return end - at;
}

}  // namespace

SplitLine split_line(std::string_view line) {
    SplitLine split;
    std::size_t at = 0;
    while (at < line.size()) {
        if (is_space(line[at])) {
            ++at;
            continue;
        }
        if (line[at] == '#') break;
        Word word;
        word.begin = at;
        if (line[at] == '"') {
            // On failure the words before the bad one stay in the result, while code is still
            // empty, so error has to be checked first.
            if (!read_quoted(line, at, word, split.error)) return split;
        } else {
            // A quote inside a word is ordinary text, since quoting starts only at a word's first
            // character. A # ends the word even without a space: a#b gives a.
            while (at < line.size() && !is_space(line[at]) && line[at] != '#') {
                word.text += line[at++];
            }
        }
        word.end = at;
        split.words.push_back(std::move(word));
    }
    split.code = std::string(line.substr(0, at));
    return split;
}

std::string trim(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && is_space(text[first])) ++first;
    while (last > first && is_space(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::optional<int> read_int(std::string_view text) {
    return read_whole<int>(text);
}

std::optional<float> read_float(std::string_view text) {
    return read_whole<float>(text);
}

std::optional<double> read_double(std::string_view text) {
    return read_whole<double>(text);
}

std::optional<std::uint64_t> read_seed(std::string_view text) {
    return read_whole<std::uint64_t>(text);
}

std::optional<engine::Value> read_literal(const Word& word) {
    // Tested first, so "true" or "10" in quotes stays a string.
    if (word.quoted) return engine::Value(word.text);
    if (word.text == "true") return engine::Value(true);
    if (word.text == "false") return engine::Value(false);
    if (word.text == "none") return engine::Value(static_cast<engine::SceneObject*>(nullptr));
    // The int reader goes before the float reader, which would accept 10 as well.
    if (auto number = read_int(word.text)) return engine::Value(*number);
    // Digits that do not fit an int are a mistake, not a float.
    if (word.text.find_first_not_of("-0123456789") == std::string::npos) return std::nullopt;
    if (auto number = read_float(word.text)) return engine::Value(*number);
    return std::nullopt;
}

std::optional<double> last_number(std::string_view text) {
    std::optional<std::string_view> last;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = number_length(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        last = text.substr(at, length);
        // Skipping the whole match keeps its tail from being read again: "1.2.3" yields 1.2, then
        // .3, so the answer is 0.3.
        at += length;
    }
    return last ? read_double(*last) : std::nullopt;
}

std::string pref_text(const engine::PrefEntry& entry) {
    switch (entry.type) {
        case engine::PrefType::int_value:
            return "int " + std::to_string(entry.int_value);
        case engine::PrefType::float_value:
            return "float " + engine::format_float(entry.float_value);
        case engine::PrefType::string_value:
            return "string " + engine::quote(entry.string_value);
    }
    return {};
}

std::string log_text(const engine::LogLine& line) {
    return std::string(engine::level_name(line.level)) + ": " + single_line(line.text);
}

std::string sound_text(const engine::PlayedSound& sound) {
    std::string text =
        sound.clip + " from " + sound.source + " volume " + engine::format_float(sound.volume);
    return sound.muted ? text + " muted" : text;
}

}  // namespace app
