// Speed of the problem solver: positions searched per second on shapes of every kind.
#include "Diagram.h"
#include "Solver.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

struct TBenchShape {
  std::string_view Diagram;
  std::uint8_t ToMove;
  TGoal Goal;
};

// A bulky five to kill, a rectangular six that lives, a ladder to the corner.
const TBenchShape kShapes[] = {
    {R"(
      . . . O X .
      . . O O X .
      O O O X X .
      X X X X . .)", kBlack, TGoal::Kill},
    {R"(
      . . . O . X .
      . . . O . X .
      O O O O . X .
      . . . . . X .
      X X X X X X .)", kBlack, TGoal::Kill},
    {R"(
      . . . . . . O
      . . . . . . O
      . . . . . . O
      . . . . . . O
      . . . O X . O
      . . X X . . O
      O O O O O O O)", kBlack, TGoal::Capture},
};

void BM_SolveFromScratch(benchmark::State& state) {
  const TBenchShape& shape = kShapes[state.range(0)];
  TFullBoard full;
  ParseDiagram(shape.Diagram, full);
  TArea area;
  std::string why;
  if (!BuildArea(full, kBlack, shape.Goal, area, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const TSolverBoard board(area, full);
  TSolver solver(area, 18);
  for (auto _ : state) {
    solver.Clear();
    for (std::uint8_t master : {kBlack, kWhite})
      benchmark::DoNotOptimize(solver.Solve(board, shape.ToMove, master));
  }
  state.counters["positions/s"] =
      benchmark::Counter(static_cast<double>(solver.Nodes()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveFromScratch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
