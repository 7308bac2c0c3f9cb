/*
 * Wraps text greedily, measuring each candidate line through the caller's width function.
 * break_lines splits at newlines, then at spaces, and passes the words to fill_lines in reading
 * order; right-to-left text is reversed before filling and each line is reversed back after. The
 * words stay views into the caller's text until joined copies them into the returned strings.
 */
#include "engine/ui/TextLines.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// The code point at `at`, and how many bytes it takes; a stray byte counts as itself.
std::pair<std::uint32_t, std::size_t> code_point_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    // A sequence cut short by the end of the text counts as one byte, so the loop below stays
    // inside the text.
    if (length == 1 || at + length > text.size()) return {lead, 1};
    // The mask keeps the lead byte's own bits: for two bytes it is 0x1F, so 0xD7 0x90 gives 0x17,
    // then 0x5D0.
    std::uint32_t point = lead & (0x3Fu >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    return {point, length};
}

bool is_right_to_left_letter(std::uint32_t point) {
    return (point >= 0x0590 && point <= 0x08FF) || (point >= 0xFB1D && point <= 0xFDFF) ||
           (point >= 0xFE70 && point <= 0xFEFF);
}

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    // Adjacent separators give empty parts and an empty text gives one, so blank paragraphs are
    // kept.
    while (true) {
        const std::size_t end = text.find(at, from);
        parts.push_back(text.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) return parts;
        from = end + 1;
    }
}

std::string joined(const std::vector<std::string_view>& words) {
    std::string line;
    for (std::string_view word : words) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    return line;
}

// Greedy lines of a paragraph whose words come in reading order.
std::vector<std::vector<std::string_view>> fill_lines(const std::vector<std::string_view>& words,
                                                      int room, const TextWidth& width) {
    std::vector<std::vector<std::string_view>> lines;
    for (std::string_view word : words) {
        // Dropping empty words makes a run of spaces count as one.
        if (word.empty()) continue;
        if (!lines.empty()) {
            std::vector<std::string_view> longer = lines.back();
            longer.push_back(word);
            // With one unit per character and room 5, "ab cd" fits and a following "ef" opens a
            // new line.
            if (width(joined(longer)) <= room) {
                lines.back() = std::move(longer);
                continue;
            }
        }
        lines.push_back({word});
    }
    return lines;
}

}  // namespace

bool reads_right_to_left(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = code_point_at(text, at);
        if (is_right_to_left_letter(point)) return true;
        at += length;
    }
    return false;
}

std::vector<std::string> break_lines(std::string_view text, int room, const TextWidth& width) {
    const bool backwards = reads_right_to_left(text);
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n')) {
        std::vector<std::string_view> words = split(paragraph, ' ');
        // Display order "c b a" with room for two words fills as [a b] and [c], which come out as
        // "b a" and "c".
        if (backwards) std::reverse(words.begin(), words.end());
        auto filled = fill_lines(words, room, width);
        if (filled.empty()) lines.emplace_back();
        for (auto& line : filled) {
            if (backwards) std::reverse(line.begin(), line.end());
            lines.push_back(joined(line));
        }
    }
    return lines;
}

}  // namespace engine
