// Records of 1 MB in the shapes that once made work grow with the square of the text: each is
// loaded, opened as a problem (same-move lines merged) and replayed to the end of its main line.
// Target: at most 50 ms each, the time a window may stay busy when a record is opened.
// The counter tree_bytes_per_byte is the memory of the tree read per byte of text; the reader
// allows at most 32 beyond a fixed allowance, and refuses the text of the last shape.
#include "GoKernel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kSize = 1 << 20;

std::string Point(int i) {
  return PosToStr(MakePos(i % 19, i / 19 % 19));
}

// One AB property of 262,000 points.
std::string OnePropertyList() {
  std::string s = "(;SZ[19]AB";
  for (int i = 0; s.size() < kSize; ++i)
    s.append("[").append(Point(i)).append("]");
  return s + ")";
}

// One node holding C[a] 262,000 times.
std::string RepeatedProperty() {
  std::string s = "(;SZ[19]";
  while (s.size() < kSize)
    s += "C[a]";
  return s + ")";
}

// One node holding 175,000 properties of different names.
std::string DistinctProperties() {
  std::string s = "(;SZ[19]";
  for (int i = 0; s.size() < kSize; ++i) {
    for (int n = i, k = 0; k < 4; ++k, n /= 26)
      s += static_cast<char>('A' + n % 26);
    s += "[]";
  }
  return s + ")";
}

// 75,000 sibling lines on 300 first moves, which merging folds into 300.
std::string ManySiblings() {
  std::string s = "(;SZ[19]";
  for (int i = 0; s.size() < kSize; ++i)
    s.append("(;B[").append(Point(i % 300)).append("];W[ss])");
  return s + ")";
}

// 130,000 levels of nested variations, each one move.
std::string DeepNesting() {
  std::string s = "(;SZ[19]";
  int depth = 0;
  for (; s.size() + depth < kSize; ++depth)
    s.append(depth % 2 == 0 ? "(;B[" : "(;W[").append(Point(depth)).append("]");
  return s + std::string(static_cast<std::size_t>(depth), ')') + ")";
}

// A game of 175,000 moves, for comparison.
std::string LongGame() {
  std::string s = "(;SZ[19]";
  for (int i = 0; s.size() < kSize; ++i)
    s.append(i % 2 == 0 ? ";B[" : ";W[").append(Point(i)).append("]");
  return s + ")";
}

// 1 MB of '(' : refused once its tree outgrows the allowance.
std::string OpenParentheses() {
  return std::string(kSize, '(');
}

void BM_HugeRecord(benchmark::State& state, std::string (*make)()) {
  TMemoryStream stream(make());
  {
    TSGFFile file(stream);
    file.Parse();
    state.counters["tree_bytes_per_byte"] =
        static_cast<double>(file.TreeBytes()) / static_cast<double>(stream.Size());
    state.counters["refused"] = file.Refusal.empty() ? 0 : 1;
  }
  TGoKernel kernel;
  for (auto _ : state) {
    kernel.LoadFromStream(stream);
    kernel.OpenProblem();
    kernel.GoToTail();
    benchmark::DoNotOptimize(kernel.Current);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(stream.Size()));
}

BENCHMARK_CAPTURE(BM_HugeRecord, OnePropertyList, OnePropertyList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HugeRecord, RepeatedProperty, RepeatedProperty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HugeRecord, DistinctProperties, DistinctProperties)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HugeRecord, ManySiblings, ManySiblings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HugeRecord, DeepNesting, DeepNesting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HugeRecord, LongGame, LongGame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HugeRecord, OpenParentheses, OpenParentheses)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
