/*
 * Keeps each line in escaped form and then hands it to the sink, if one is set; a read position
 * into the same list marks where the next unread batch begins.
 */
#include "engine/core/Log.h"

#include <algorithm>

#include "engine/core/PrintableText.h"

namespace engine {

void Log::debug(std::string_view text) {
    write(LogLevel::debug, text);
}

void Log::error(std::string_view text) {
    write(LogLevel::error, text);
}

// Lines often carry text from outside; escaped here, no writer can pass a control character on.
void Log::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, printable(text)});
    if (sink_) sink_(lines_.back());
}

std::vector<LogLine> Log::take_unread() {
    std::vector<LogLine> unread(lines_.begin() + static_cast<std::ptrdiff_t>(unread_from_),
                                lines_.end());
    unread_from_ = lines_.size();
    return unread;
}

// Matches a whole line in its escaped form, so a text with a raw newline finds nothing.
bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text == text; });
}

void Log::clear() {
    lines_.clear();
    // Left at its old value, this would point past the end of the emptied list.
    unread_from_ = 0;
}

std::string_view level_name(LogLevel level) {
    return level == LogLevel::debug ? "debug" : "error";
}

}  // namespace engine
