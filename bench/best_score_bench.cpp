// The best-score update as it runs on every main-loop pass at game over, with nothing to write:
// on the game's own record of a few bytes, and on huge files in its place.
// build/default/bench/best_score_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "store/best_score.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder holding Data/highestscore.hs: `start`, then holes up to `size` bytes. It is the
// working directory while the object lives.
class RecordFolder {
  public:
    RecordFolder(const char* start, uintmax_t size) {
        char name[] = "/tmp/morvek-bench-XXXXXX";
        if (mkdtemp(name) != nullptr) {
            path_ = name;
        }
        previous_ = fs::current_path();
        fs::current_path(path_);
        fs::create_directory("Data");
        std::ofstream(BestScoreFile, std::ios::binary) << start;
        if (size > 0) {
            fs::resize_file(BestScoreFile, size);
        }
    }
    ~RecordFolder() {
        fs::current_path(previous_);
        fs::remove_all(path_);
    }

  private:
    fs::path path_, previous_;
};

void UpdatePassWithNothingToWrite(benchmark::State& state, const char* start, uintmax_t size) {
    const RecordFolder folder(start, size);
    ResetBestScoreToStart();
    for (auto _ : state) {
        UpdateBestScore(1500);
    }
}

BENCHMARK_CAPTURE(UpdatePassWithNothingToWrite, Record, "2000", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UpdatePassWithNothingToWrite, HundredMegabytes, "2000", uintmax_t{100} << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UpdatePassWithNothingToWrite, EightGigabytes, "2000", uintmax_t{8} << 30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
