// Timings on the largest department the files allow: 32,767 fire fighters,
// about 200 MB of training-hours detail. Run with `make bench`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/dispatcher.h"
#include "console/scripted_console.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/indexes.h"
#include "storage/printer.h"
#include "storage/record_file.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

const std::filesystem::path& Department() {
  static const std::filesystem::path dir = [] {
    const auto path = std::filesystem::temp_directory_path() / "firetrain-bench-32767";
    if (!std::filesystem::exists(path / "EODH28.DAT")) {
      MakeSampleDepartment(path, SampleOptions{32767, 100, 7, true});
    }
    return path;
  }();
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

// Annual activity by level and category with rates: the whole detail walk
// with a lookup and a pay-rate record per fire fighter, printed to memory.
void AnnualCategoryReport(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedConsole console;
    MemoryPrinter printer;
    DriveMap drives(Department());
    Session session{console, printer, drives, Department()};
    console.AddKeys("8122226YN{F1}");
    RunPrograms(session, "RPTMENU");
    benchmark::DoNotOptimize(printer.lines.size());
  }
}
BENCHMARK(AnnualCategoryReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ft

BENCHMARK_MAIN();
