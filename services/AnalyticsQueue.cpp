/*
 * Keeps the events still to be delivered in memory, oldest first, and mirrors them in a file of
 * one JSON object per line once open() has named one. append() adds a line at the end of that
 * file, while remove_oldest() writes the remaining events afresh. Opening reads an existing file
 * into memory and copies lines that do not parse to a second file before the queue file is
 * rewritten without them. Write errors are logged, and the events stay in memory.
 */
#include "services/AnalyticsQueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace services {

namespace {

using nlohmann::json;

// Writes all of `text` at the end of the file, or says why it could not.
std::string append_to(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string failure;
    std::size_t written = 0;
    // write() may take fewer bytes than asked, so the loop goes on from `written`; a call broken
    // off by a signal (EINTR) is repeated. An empty result means success.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = std::strerror(errno);
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return failure;
}

// False when the key is absent, holds another JSON type or an integer that T cannot hold, and
// `out` is then untouched: 3000000000 for an int is above 2147483647 and is refused, not wrapped.
template <class T>
bool take(const json& object, const char* key, T& out) {
    const auto entry = object.find(key);
    if (entry == object.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!entry->is_string()) return false;
    } else {
        if (!entry->is_number_integer()) return false;
        const auto number = entry->get<std::int64_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
            return false;
        }
    }
    out = entry->get<T>();
    return true;
}

}  // namespace

std::string event_line(const AnalyticsEvent& event) {
    // dump() without an indent writes no line breaks and escapes those inside strings, so an event
    // is exactly one line, as read_back() needs.
    return json{{"id", event.id},
                {"name", event.name},
                {"parameter", event.parameter},
                {"value", event.value},
                {"time", event.time}}
        .dump();
}

std::optional<AnalyticsEvent> parse_event_line(std::string_view line) {
    // With exceptions off, broken JSON yields a discarded value, which is no object either.
    const json parsed = json::parse(line, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    AnalyticsEvent event;
    if (!take(parsed, "id", event.id) || !take(parsed, "name", event.name) ||
        !take(parsed, "parameter", event.parameter) || !take(parsed, "value", event.value) ||
        !take(parsed, "time", event.time)) {
        return std::nullopt;
    }
    return event;
}

void AnalyticsQueue::open(std::filesystem::path file) {
    file_ = std::move(file);
    read_back();
}

void AnalyticsQueue::read_back() {
    std::ifstream in(*file_);
    // A file that is not there yet is no error; nothing is read.
    if (!in) return;
    std::string line, damaged;
    int damaged_count = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (auto event = parse_event_line(line)) {
            events_.push_back(std::move(*event));
        } else {
            damaged += line + "\n";
            ++damaged_count;
        }
    }
    // Closed first, because set_aside() may replace this file.
    in.close();
    if (damaged_count > 0) set_aside(damaged, damaged_count);
}

void AnalyticsQueue::set_aside(const std::string& damaged_lines, int count) {
    std::filesystem::path aside = *file_;
    aside += ".damaged";
    // The copy comes before the rewrite: if it fails, the return below leaves the queue file as it
    // is, damaged lines included.
    const std::string failure = append_to(aside, damaged_lines);
    if (!failure.empty()) {
        log_.error("analytics queue " + file_->filename().string() + ": " + std::to_string(count) +
                   " damaged lines, and they cannot be kept in " + aside.filename().string() +
                   ": " + failure);
        return;
    }
    log_.error("analytics queue " + file_->filename().string() + ": " + std::to_string(count) +
               " damaged lines moved to " + aside.filename().string());
    rewrite();
}

void AnalyticsQueue::append(AnalyticsEvent event) {
    if (file_) {
        const std::string failure = append_to(*file_, event_line(event) + "\n");
        if (!failure.empty()) report_write_failure(failure);
    }
    // The event joins the queue even when the write failed, and the next successful rewrite() puts
    // it in the file.
    events_.push_back(std::move(event));
}

void AnalyticsQueue::remove_oldest(std::size_t count) {
    // A count past the end empties the queue: 5 asked of 3 events removes 3.
    count = std::min(count, events_.size());
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(count));
    if (file_) rewrite();
}

// The new contents go to a file beside the queue and replace it in one rename, so a run that
// ends half-way keeps either the old queue or the new one.
void AnalyticsQueue::rewrite() {
    std::filesystem::path fresh = *file_;
    fresh += ".new";
    std::string text;
    for (const AnalyticsEvent& event : events_) text += event_line(event) + "\n";
    std::error_code ignored;
    // append_to() adds to what is there, so a file left by a run that ended early must go first,
    // or its events would be kept as well.
    std::filesystem::remove(fresh, ignored);
    std::string failure = append_to(fresh, text);
    // Only a completely written file may replace the queue.
    if (failure.empty() && std::rename(fresh.c_str(), file_->c_str()) != 0) {
        failure = std::strerror(errno);
    }
    if (!failure.empty()) report_write_failure(failure);
}

void AnalyticsQueue::report_write_failure(const std::string& what) {
    // The flag is never cleared, so a queue logs only its first failure.
    if (write_failure_reported_) return;
    write_failure_reported_ = true;
    log_.error("analytics queue " + file_->string() +
               " cannot be written, events wait in memory only: " + what);
}

}  // namespace services
