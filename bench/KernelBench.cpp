// Speed of the kernel: reading SGF, rebuilding a position, stepping and merging.
#include "GameRecords.h"
#include "GoKernel.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>

namespace {

// Many records, each a separate stream, as the library hands them over.
// At least 5 MB of records, one stream each; total receives their size.
std::vector<TMemoryStream> RecordStreams(unsigned seed, std::size_t& total) {
  std::mt19937 rng(seed);
  std::vector<TMemoryStream> streams;
  total = 0;
  while (total < 5u * 1024u * 1024u) {
    streams.emplace_back(GameRecord(rng));
    total += streams.back().Size();
  }
  return streams;
}

void BM_ReadSgf(benchmark::State& state) {
  std::size_t total = 0;
  std::vector<TMemoryStream> streams = RecordStreams(7, total);
  for (auto _ : state) {
    for (TMemoryStream& stream : streams) {
      TSGFFile file(stream);
      file.Parse();
      benchmark::DoNotOptimize(file.Root);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
}
BENCHMARK(BM_ReadSgf)->Unit(benchmark::kMillisecond);

// The same, through LoadFromStream: reading, adopting and showing the root.
void BM_LoadFromStream(benchmark::State& state) {
  std::size_t total = 0;
  std::vector<TMemoryStream> streams = RecordStreams(8, total);
  TGoKernel kernel;
  for (auto _ : state)
    for (TMemoryStream& stream : streams)
      kernel.LoadFromStream(stream);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
}
BENCHMARK(BM_LoadFromStream)->Unit(benchmark::kMillisecond);

// A legal 300-move game with captures, so the rebuild does real work.
std::string LegalGame(int moves) {
  std::mt19937 rng(3);
  TGoKernel k;
  for (int i = 0; i < moves;) {
    if (k.PlayMove(MakePos(static_cast<int>(rng() % 19), static_cast<int>(rng() % 19))))
      ++i;
  }
  std::string s = "(;SZ[19]";
  k.GoToHead();
  while (k.GoToNext(1))
    s += ";" + std::string(MoveColour(k.Current) == kBlack ? "B[" : "W[") + PosToStr(MovePos(k.Current)) + "]";
  return s + ")";
}

void BM_RebuildPositionAtMove300(benchmark::State& state) {
  TGoKernel kernel;
  TMemoryStream stream(LegalGame(300));
  kernel.LoadFromStream(stream);
  kernel.GoToTail();
  for (auto _ : state)
    kernel.RebuildPosition(kernel.Current);
  state.counters["moves"] = kernel.MoveNo - 1;
}
BENCHMARK(BM_RebuildPositionAtMove300)->Unit(benchmark::kMicrosecond);

void BM_StepThrough300Moves(benchmark::State& state) {
  TGoKernel kernel;
  TMemoryStream stream(LegalGame(300));
  kernel.LoadFromStream(stream);
  for (auto _ : state) {
    kernel.GoToHead();
    while (kernel.GoToNext(1)) {
    }
  }
}
BENCHMARK(BM_StepThrough300Moves)->Unit(benchmark::kMillisecond);

// A problem tree of about 10,000 nodes whose sibling lines often begin with the same move.
std::string ProblemTree() {
  std::mt19937 rng(5);
  std::string s = "(;SZ[19]AB[aa][ba][ca]AW[ab][bb][cb]";
  int nodes = 1;
  std::function<void(int, int)> lines = [&](int depth, int colour) {
    const int count = depth == 0 ? 1 : 2 + static_cast<int>(rng() % 3);
    for (int i = 0; i < count && nodes < 10000; ++i) {
      s += "(;";
      s += colour == 1 ? "B[" : "W[";
      s += {static_cast<char>('a' + rng() % 4), static_cast<char>('c' + rng() % 3)};
      s += "]";
      ++nodes;
      if (depth < 7)
        lines(depth + 1, 3 - colour);
      else
        s += "KEY[]";
      s += ")";
    }
  };
  while (nodes < 10000)
    lines(1, 1);
  return s + ")";
}

void BM_MergeBranches10000(benchmark::State& state) {
  const std::string text = ProblemTree();
  TGoKernel kernel;
  for (auto _ : state) {
    state.PauseTiming();
    TMemoryStream stream(text);
    kernel.LoadFromStream(stream);
    state.ResumeTiming();
    kernel.MergeBranches();
  }
}
BENCHMARK(BM_MergeBranches10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
