#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { debug, error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Every diagnostic of the game goes through here: kept in memory so tests and the console can
// read it back, and handed to an optional sink (the terminal or a file) for people.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void debug(std::string_view text);
    void error(std::string_view text);

    const std::vector<LogLine>& lines() const { return lines_; }
    // Lines written since the previous call; used by the console's `log` command.
    std::vector<LogLine> take_unread();
    bool contains(std::string_view text) const;
    void clear();

    void set_sink(Sink sink) { sink_ = std::move(sink); }

private:
    void write(LogLevel level, std::string_view text);

    std::vector<LogLine> lines_;
    std::size_t unread_from_ = 0;
    Sink sink_;
};

std::string_view level_name(LogLevel level);

}  // namespace engine
