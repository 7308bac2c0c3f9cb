/*
 * Checks how frame times are summed up: percentiles over a whole run, the text file with a line
 * per frame and a closing summary, and the short average the overlay shows. Frames go in through
 * add; the file's summary is looked for only after the report is destroyed, while the average can
 * be asked for at any time. Expected numbers are small enough to work out by hand.
 */
#include "app/desktop/FrameReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

#include <unistd.h>

namespace desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(FrameSpreadTest, PercentilesAreNearestRankAndSlowFramesAreCounted) {
    // 1 ms to 100 ms, shuffled.
    std::vector<double> frames(100);
    std::iota(frames.begin(), frames.end(), 1.0);
    // Puts two values out of order, so the percentiles can't rely on sorted input.
    std::swap(frames[3], frames[97]);
    const FrameSpread spread = spread_of(frames);
    EXPECT_EQ(spread.frames, 100u);
    EXPECT_DOUBLE_EQ(spread.median, 50.0);
    // Nearest rank picks an actual frame without interpolating: 95% of 100 frames is the 95th
    // smallest.
    EXPECT_DOUBLE_EQ(spread.p95, 95.0);
    EXPECT_DOUBLE_EQ(spread.p99, 99.0);
    EXPECT_DOUBLE_EQ(spread.worst, 100.0);
    // 17 to 100 ms are over 16.7, which makes 84 frames; 34 to 100 are over 33, which makes 67.
    EXPECT_EQ(spread.over_16_7, 84u);
    EXPECT_EQ(spread.over_33, 67u);
}

TEST(FrameSpreadTest, OneFrameIsEveryPercentileAndNoneIsNothing) {
    const FrameSpread one = spread_of({16.8});
    EXPECT_DOUBLE_EQ(one.median, 16.8);
    EXPECT_DOUBLE_EQ(one.p99, 16.8);
    EXPECT_EQ(one.over_16_7, 1u);
    EXPECT_EQ(one.over_33, 0u);
    EXPECT_EQ(spread_of({}).frames, 0u);
}

// A folder of this test run's own under the system's temporary folder.
std::filesystem::path scratch_folder() {
    // The process id keeps test processes running side by side out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tamberlo_frame_report_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FrameReportTest, WritesALineAFrameAndTheSummaryAtTheEnd) {
    const auto file = scratch_folder() / "frames.txt";
    std::string why;
    {
        // The inner scope destroys the report before the file is read, which ends the run and
        // leaves the summary in the file.
        auto report = FrameReport::open(file, why);
        ASSERT_NE(report, nullptr) << why;
        report->add({2.0, 10.0, 4.0, 120, 9000});
        report->add({3.0, 20.0, 17.0, 140, 11000});
    }
    const auto lines = lines_of(file);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_THAT(lines[0], StartsWith("# frame"));
    // The fourth number is the total, 2 + 10 + 4 = 16 ms, which stays under both limits; the next
    // frame's 40 ms exceeds both.
    EXPECT_EQ(lines[1], "1  2.000  10.000  4.000  16.000  120  9000");
    EXPECT_EQ(lines[2], "2  3.000  20.000  17.000  40.000  140  11000");
    EXPECT_EQ(lines[3], "# summary of 2 frames: 1 over 16.7 ms, 1 over 33 ms");
    // With two frames the median is rank 1, the 16 ms one, and the 95th and 99th percentiles are
    // rank 2.
    EXPECT_THAT(lines[4], HasSubstr("median 16.000  95th 40.000  99th 40.000  worst 40.000"));
    std::filesystem::remove_all(file.parent_path());
}

TEST(FrameReportTest, TheOverlayShowsTheAverageOfTheLastFrames) {
    FrameReport report;
    EXPECT_DOUBLE_EQ(report.recent().total_ms(), 0.0);
    for (int frame = 0; frame < 100; ++frame) report.add({1.0, 2.0, 3.0, 10, 1000});
    report.add({31.0, 2.0, 3.0, 40, 1000});
    const FrameTimes recent = report.recent();
    EXPECT_DOUBLE_EQ(recent.game_ms, 2.0) << "thirty frames: 29 of 1 ms and one of 31";
    // (29 × 10 + 40) / 30 = 11; the older 71 frames no longer count.
    EXPECT_EQ(recent.draw_calls, 11);
    EXPECT_EQ(recent.triangles, 1000);
}

TEST(FrameReportTest, AFileThatCannotBeWrittenIsRefusedWithItsName) {
    std::string why;
    // The folder "missing" is not created, so the file can't be opened for writing.
    EXPECT_EQ(FrameReport::open(scratch_folder() / "missing" / "frames.txt", why), nullptr);
    EXPECT_THAT(why, HasSubstr("frames.txt"));
}

}  // namespace
}  // namespace desktop
