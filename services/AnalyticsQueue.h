#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace services {

// One custom event as the game sent it: a name and its one integer parameter.
struct AnalyticsEvent {
    // Unique to the event, so a collector can drop one that arrives twice (delivered, then
    // sent again because the run ended before it was crossed off).
    std::string id;
    std::string name;
    std::string parameter;
    int value = 0;
    // UTC seconds since 1970 when it was sent.
    std::int64_t time = 0;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// A line of the queue file: one JSON object.
std::string event_line(const AnalyticsEvent& event);
// Nothing for a line that is not a whole event.
std::optional<AnalyticsEvent> parse_event_line(std::string_view line);

// The events not yet delivered. With a file, each event is written to it the moment it is sent,
// so a run that ends at any instant loses none; what an earlier run left is read back when the
// file is opened. Damaged lines are moved to a file beside it (".damaged") and reported.
// Without a file the queue lives in memory.
class AnalyticsQueue {
public:
    explicit AnalyticsQueue(engine::Log& log) : log_(log) {}

    void open(std::filesystem::path file);
    const std::optional<std::filesystem::path>& file() const { return file_; }

    void append(AnalyticsEvent event);
    const std::deque<AnalyticsEvent>& events() const { return events_; }
    // Crosses off the oldest events once they were delivered.
    void remove_oldest(std::size_t count);

private:
    void read_back();
    void set_aside(const std::string& damaged_lines, int count);
    void rewrite();
    void report_write_failure(const std::string& what);

    engine::Log& log_;
    std::optional<std::filesystem::path> file_;
    std::deque<AnalyticsEvent> events_;
    bool write_failure_reported_ = false;
};

}  // namespace services
