/*
 * Collects each frame's times in two ways: a short sliding window that recent() averages, and,
 * only while a file is open, the whole run's times for the closing percentiles. add() feeds both
 * and writes the frame's line at once, and the destructor appends the summary.
 */
#include "app/desktop/FrameReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

// Averaging over this many frames steadies the overlay's figures; more would make them slower to
// show a change.
constexpr std::size_t recent_frames = 30;

// Needs a sorted list with at least one value. The rank counts from 1: for 10 values, 0.95 gives
// ceil(9.5) = 10, the last one, and 0.5 gives the 5th. The clamp keeps a fraction of 0 from
// reaching before the start.
double nearest_rank(const std::vector<double>& sorted, double fraction) {
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string spread_line(const char* what, const FrameSpread& s) {
    char line[200];
    std::snprintf(line, sizeof line, "# %-8s median %.3f  95th %.3f  99th %.3f  worst %.3f ms\n",
                  what, s.median, s.p95, s.p99, s.worst);
    return line;
}

}  // namespace

// Takes its own copy, because sorting must not disturb the caller's values, which stand in the
// order of the run.
FrameSpread spread_of(std::vector<double> milliseconds) {
    FrameSpread spread;
    spread.frames = milliseconds.size();
    // No frames leaves every figure at zero and keeps nearest_rank from an empty list.
    if (milliseconds.empty()) return spread;
    std::sort(milliseconds.begin(), milliseconds.end());
    spread.median = nearest_rank(milliseconds, 0.5);
    spread.p95 = nearest_rank(milliseconds, 0.95);
    spread.p99 = nearest_rank(milliseconds, 0.99);
    spread.worst = milliseconds.back();
    for (const double ms : milliseconds) {
        if (ms > 16.7) ++spread.over_16_7;
        // A frame over 33 ms is counted in both tallies.
        if (ms > 33.0) ++spread.over_33;
    }
    return spread;
}

std::unique_ptr<FrameReport> FrameReport::open(const std::filesystem::path& file,
                                               std::string& why) {
    auto report = std::make_unique<FrameReport>();
    report->file_.open(file);
    if (!report->file_) {
        why = "cannot write the frame report " + file.string();
        return nullptr;
    }
    report->file_ << "# frame  game_ms  drawing_ms  waiting_ms  total_ms  draw_calls  triangles\n";
    return report;
}

FrameReport::~FrameReport() {
    // Runs before the members are destroyed, so the file is still open and the lists still hold
    // their values.
    if (file_.is_open()) file_ << summary();
}

void FrameReport::add(const FrameTimes& frame) {
    recent_.push_back(frame);
    if (recent_.size() > recent_frames) recent_.pop_front();
    // Without a file the per-run lists stay empty, so memory does not grow with the length of the
    // run.
    if (!file_.is_open()) return;
    totals_.push_back(frame.total_ms());
    game_.push_back(frame.game_ms);
    drawing_.push_back(frame.drawing_ms);
    waiting_.push_back(frame.waiting_ms);
    char line[200];
    // The total was pushed just above, so the list's size numbers the frames from 1.
    std::snprintf(line, sizeof line, "%zu  %.3f  %.3f  %.3f  %.3f  %d  %lld\n", totals_.size(),
                  frame.game_ms, frame.drawing_ms, frame.waiting_ms, frame.total_ms(),
                  frame.draw_calls, frame.triangles);
    file_ << line;
}

FrameTimes FrameReport::recent() const {
    FrameTimes sum;
    for (const FrameTimes& frame : recent_) {
        sum.game_ms += frame.game_ms;
        sum.drawing_ms += frame.drawing_ms;
        sum.waiting_ms += frame.waiting_ms;
        sum.draw_calls += frame.draw_calls;
        sum.triangles += frame.triangles;
    }
    // Before the first frame the zero sum goes back as it is, avoiding a division by zero.
    if (recent_.empty()) return sum;
    const auto n = static_cast<double>(recent_.size());
    sum.game_ms /= n;
    sum.drawing_ms /= n;
    sum.waiting_ms /= n;
    // Counts are rounded to the nearest whole, not cut: 100 and 101 draws average to 101.
    sum.draw_calls = static_cast<int>(std::lround(sum.draw_calls / n));
    sum.triangles = std::llround(static_cast<double>(sum.triangles) / n);
    return sum;
}

// Each part is ranked on its own, so the medians of game, drawing and waiting need not add up to
// the frame's median. It copies and sorts all four lists, so its cost grows with the run.
std::string FrameReport::summary() const {
    const FrameSpread total = spread_of(totals_);
    char head[160];
    std::snprintf(head, sizeof head, "# summary of %zu frames: %zu over 16.7 ms, %zu over 33 ms\n",
                  total.frames, total.over_16_7, total.over_33);
    return head + spread_line("frame", total) + spread_line("game", spread_of(game_)) +
           spread_line("drawing", spread_of(drawing_)) +
           spread_line("waiting", spread_of(waiting_));
}

}  // namespace desktop
