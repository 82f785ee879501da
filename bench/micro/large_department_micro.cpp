// Micro-benchmarks of the pieces under the bulk jobs, on the bench's
// department of 32,767 fire fighters: index lookups and the walk of the
// training-hours detail (about 200 MB). Built only where Google Benchmark
// is installed: `cmake --build build --target firetrain_microbench`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/department.h"
#include "storage/record_file.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/indexes.h"

namespace ft {
namespace {

const std::filesystem::path& Department() {
  static const std::filesystem::path dir = bench::CachedDepartment(
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-data",
      {32767, 300, 7});
  return dir;
}

void FindRandomIds(benchmark::State& state) {
  RecordFile index = RecordFile::Open(Department() / CurrentSet.idIndex, IdIndexKind.length);
  RecordFile counters = RecordFile::Open(Department() / CurrentSet.counters, CountersKind.length);
  const int n = IdIndexSize(ReadCounters(counters));
  std::mt19937 random(1);
  std::uniform_int_distribution<int> id(1, 99999);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindById(index, n, IdKey(static_cast<float>(id(random)))));
  }
}
BENCHMARK(FindRandomIds);

void WalkDetailFile(benchmark::State& state) {
  for (auto _ : state) {
    RecordFile detail = RecordFile::Open(Department() / CurrentSet.detail, DetailKind.length);
    RecordTexts texts;
    long long tenths = 0;
    for (std::int64_t n = 1; ReadRecordAt(detail, DetailKind, n, texts) == 0; ++n) {
      tenths += UnpackDetailRecord(texts).cells[0];
    }
    benchmark::DoNotOptimize(tenths);
  }
}
BENCHMARK(WalkDetailFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ft

BENCHMARK_MAIN();
