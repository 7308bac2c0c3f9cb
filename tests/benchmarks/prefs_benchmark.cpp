// How long one preference set takes on the file store, the way the game does it: write-through,
// one transaction per set, on a store that stays open. The game's sets come in frames: here five
// sets a frame (more than any frame of the game makes), the rest of a 60 Hz frame off the clock,
// and a safe moment (a scene change: the background fold of the write-ahead log and the last good
// copy) after every 250 sets (more than any scene makes). Each repetition times a single set, so
// the statistics across repetitions are those of single sets: the median is the usual cost, the
// 99th percentile the slow end of ordinary sets, and the maximum the worst set of the run. The
// last benchmark writes with no pause and no safe moment at all, as a script storming the console
// does: its maximum is the set that folds the grown log in itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr int kSinglesTimed = 2000;
constexpr int kSetsPerFrame = 5;
constexpr auto kRestOfFrame = std::chrono::microseconds(16667);
constexpr int kSetsPerScene = 250;
constexpr int kStormSets = 20000;

// One file store for the whole run, in a folder of its own that is removed at exit.
class BenchmarkStore {
public:
    explicit BenchmarkStore(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() /
                  ("tamberlo-prefs-benchmark-" + name + "-" + std::to_string(getpid()))),
          store_(engine::PreferenceStore::open_file(folder_ / "save.db", log_)) {}
    ~BenchmarkStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    engine::PreferenceStore& store() { return *store_; }
    const engine::Log& log() const { return log_; }

    static BenchmarkStore& shared() {
        static BenchmarkStore instance("scenes");
        return instance;
    }
    static BenchmarkStore& storm() {
        static BenchmarkStore instance("storm");
        return instance;
    }

    // The end of a frame after every few sets and a scene change after every many, off the
    // clock.
    void after_a_set(benchmark::State& state) {
        ++sets_;
        if (sets_ % kSetsPerFrame != 0) return;
        state.PauseTiming();
        std::this_thread::sleep_for(kRestOfFrame);
        if (sets_ % kSetsPerScene == 0) store_->mark_safe_moment();
        state.ResumeTiming();
    }

private:
    std::filesystem::path folder_;
    engine::Log log_;
    std::unique_ptr<engine::PreferenceStore> store_;
    int sets_ = 0;
};

double percentile_99(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest value at or above which 99% of the values lie.
    const auto rank =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

void report_store_errors(benchmark::State& state, const engine::Log& log) {
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::error) {
            state.SkipWithError(line.text.c_str());
            return;
        }
    }
}

void BM_FileStoreSetInt(benchmark::State& state) {
    BenchmarkStore& bench = BenchmarkStore::shared();
    static int coins = 0;
    for (auto _ : state) {
        bench.store().set_int("total_coins", ++coins);
        bench.after_a_set(state);
    }
    report_store_errors(state, bench.log());
}
BENCHMARK(BM_FileStoreSetInt)
    ->Iterations(1)
    ->Repetitions(kSinglesTimed)
    ->ComputeStatistics("p99", percentile_99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_FileStoreSetString(benchmark::State& state) {
    BenchmarkStore& bench = BenchmarkStore::shared();
    static int round = 0;
    for (auto _ : state) {
        bench.store().set_string("Music", (++round % 2) ? "yes" : "no");
        bench.after_a_set(state);
    }
    report_store_errors(state, bench.log());
}
BENCHMARK(BM_FileStoreSetString)
    ->Iterations(1)
    ->Repetitions(kSinglesTimed)
    ->ComputeStatistics("p99", percentile_99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_FileStoreSetIntWithoutSafeMoments(benchmark::State& state) {
    BenchmarkStore& bench = BenchmarkStore::storm();
    static int coins = 0;
    for (auto _ : state) bench.store().set_int("total_coins", ++coins);
    report_store_errors(state, bench.log());
}
BENCHMARK(BM_FileStoreSetIntWithoutSafeMoments)
    ->Iterations(1)
    ->Repetitions(kStormSets)
    ->ComputeStatistics("p99", percentile_99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// For comparison: reads never touch the file.
void BM_FileStoreGetInt(benchmark::State& state) {
    BenchmarkStore& bench = BenchmarkStore::shared();
    bench.store().set_int("levels_unlocked", 3);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().get_int("levels_unlocked"));
}
BENCHMARK(BM_FileStoreGetInt);

}  // namespace
