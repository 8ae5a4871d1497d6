// Reading game records: the SGF reader against a plain byte loop over the same bytes, so that
// its speed can be read as a share of what merely touching every byte costs. The reader's
// figure includes freeing the tree, as every load does.
#include "GameRecords.h"
#include "SGFFile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 8 MB of game records, one stream each, as the library hands them over.
const std::vector<TMemoryStream>& Records(std::size_t& total) {
  static std::size_t bytes = 0;
  static const std::vector<TMemoryStream> records = [] {
    std::mt19937 rng(11);
    std::vector<TMemoryStream> r;
    while (bytes < 8u << 20) {
      r.emplace_back(GameRecord(rng));
      bytes += r.back().Size();
    }
    return r;
  }();
  total = bytes;
  return records;
}

void BM_ReadGameRecords(benchmark::State& state) {
  std::size_t total = 0;
  auto& records = const_cast<std::vector<TMemoryStream>&>(Records(total));
  for (auto _ : state) {
    for (TMemoryStream& stream : records) {
      TSGFFile file(stream);
      file.Parse();
      benchmark::DoNotOptimize(file.Root);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
}
BENCHMARK(BM_ReadGameRecords)->Unit(benchmark::kMillisecond);

// The least a reader must do: look at every byte once and keep one bit of state (inside a value
// or not) that depends on the byte before, so the compiler cannot do many bytes at once.
void BM_ByteLoopOverGameRecords(benchmark::State& state) {
  std::size_t total = 0;
  const std::vector<TMemoryStream>& records = Records(total);
  for (auto _ : state) {
    std::size_t inside = 0;
    for (const TMemoryStream& stream : records) {
      bool value = false;
      for (const char c : stream.Bytes()) {
        value = c == '[' ? true : (c == ']' ? false : value);
        inside += value;
      }
    }
    benchmark::DoNotOptimize(inside);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
}
BENCHMARK(BM_ByteLoopOverGameRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
