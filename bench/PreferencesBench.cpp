// The preferences store on a real file: a set is a committed transaction and must stay cheap
// enough to run from a frame (goal: median at most 200 µs); a get is read by menus every frame
// (goal: at most 5 µs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/store/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// How many sets the engine would see between two scene loads, where it checkpoints.
constexpr int kSetsPerScene = 1000;
constexpr int kKeys = 64;

// A store in its own folder for one benchmark, removed with it.
class BenchStore {
 public:
  explicit BenchStore(const std::string& name)
      : dir_(fs::temp_directory_path() / ("zorvek-bench-" + name + "-" + std::to_string(getpid()))) {
    platform::Log::SetQuiet(true);
    fs::remove_all(dir_);
    store_ = platform::PreferencesStore::Open(dir_);
    for (int i = 0; i < kKeys; ++i)
      keys_.push_back("NivelMejora_" + std::to_string(i % 4) + "_Coche_" + std::to_string(i));
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  platform::PreferencesStore& store() { return *store_; }
  const std::string& key(int i) const { return keys_[static_cast<size_t>(i % kKeys)]; }

 private:
  fs::path dir_;
  std::unique_ptr<platform::PreferencesStore> store_;
  std::vector<std::string> keys_;
};

void BM_SetInt(benchmark::State& state) {
  BenchStore bench("set");
  int n = 0;
  for (auto _ : state) {
    bench.store().SetInt(bench.key(n), n);
    if (++n % kSetsPerScene == 0) {
      state.PauseTiming();
      bench.store().Checkpoint();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
  BenchStore bench("get");
  for (int i = 0; i < kKeys; ++i) bench.store().SetInt(bench.key(i), i);
  bench.store().Checkpoint();
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt(bench.key(n++)));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kNanosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
