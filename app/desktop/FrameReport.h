#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

// Where one drawn frame's time went, in milliseconds: the game's own work (input and the world's
// frame), drawing (the window building its picture and handing it to the driver) and waiting
// (for the driver to show it, and for the frame rate the game holds); and what was drawn.
struct FrameTimes {
    double game_ms = 0.0;
    double drawing_ms = 0.0;
    double waiting_ms = 0.0;
    int draw_calls = 0;
    long long triangles = 0;

    double total_ms() const { return game_ms + drawing_ms + waiting_ms; }
};

// How a run's frame times spread, in milliseconds: nearest-rank percentiles.
struct FrameSpread {
    std::size_t frames = 0;
    double median = 0.0;
    double p95 = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
    std::size_t over_16_7 = 0;
    std::size_t over_33 = 0;
};

FrameSpread spread_of(std::vector<double> milliseconds);

// Keeps every drawn frame's times: the average of the last few for the F3 overlay, and, when
// given a file, a line a frame there and a summary at the end of the run.
class FrameReport {
public:
    // Without a file, the report keeps the overlay's figures only. With one it cannot write, it
    // says why and keeps nothing.
    static std::unique_ptr<FrameReport> open(const std::filesystem::path& file, std::string& why);
    FrameReport() = default;
    ~FrameReport();
    FrameReport(const FrameReport&) = delete;
    FrameReport& operator=(const FrameReport&) = delete;

    void add(const FrameTimes& frame);
    // The last frames' average, for the overlay; all zero before the first.
    FrameTimes recent() const;
    // The summary lines the file ends with, for the frames so far.
    std::string summary() const;

private:
    std::ofstream file_;
    std::deque<FrameTimes> recent_;
    std::vector<double> totals_;
    std::vector<double> game_;
    std::vector<double> drawing_;
    std::vector<double> waiting_;
};

}  // namespace desktop
