// Speed of the board view: a full redraw and a layout that rescales the stones.
#include "GoBoard.h"
#include "GoStream.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 250 moves without a capture: black fills the top rows, white the bottom rows, in turn.
std::string FullGame() {
  std::string sgf = "(;SZ[19]";
  int black = 0, white = 0;
  for (int i = 0; i < 250; ++i) {
    const bool isBlack = i % 2 == 0;
    const int n = isBlack ? black++ : white++;
    const int col = n % 19, row = isBlack ? n / 19 : 18 - n / 19;
    sgf += std::string(";") + (isBlack ? "B[" : "W[") + char('a' + col) + char('a' + row) + "]";
  }
  return sgf + ")";
}

struct TBenchBoard {
  explicit TBenchBoard(bool imageBoard) : Canvas(1000, 1000, QImage::Format_RGB32), Board(&Canvas, 19) {
    Board.SetImageBoard(imageBoard);
    TMemoryStream stream(FullGame());
    Board.Kernel->LoadFromStream(stream);
    Board.Kernel->GoToNext(250);
    Board.Layout(QPoint(0, 0), 1000, 1000);
  }
  QImage Canvas;
  TGoBoard Board;
};

void BM_Redraw(benchmark::State& state) {
  TBenchBoard b(state.range(0) != 0);
  b.Board.ShowNumber = state.range(1) != 0;
  for (auto _ : state) {
    b.Board.Redraw();
    benchmark::DoNotOptimize(b.Canvas.constBits());
  }
}
BENCHMARK(BM_Redraw)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"picture", "numbers"})
    ->Unit(benchmark::kMillisecond);

// Two sizes in turn, so every layout rescales the stone pictures. Wall time, because Qt may
// fill large images in its thread pool, which the CPU time of this thread does not see.
void BM_Layout(benchmark::State& state) {
  TBenchBoard b(true);
  int i = 0;
  for (auto _ : state) {
    const int side = (++i % 2) != 0 ? 980 : 1000;
    b.Board.Layout(QPoint(0, 0), side, side);
    benchmark::DoNotOptimize(b.Board.BlackCell.constBits());
  }
}
BENCHMARK(BM_Layout)->UseRealTime()->Unit(benchmark::kMillisecond);

// A cell size other than the last two at every layout, as while a window edge is dragged:
// nothing kept helps.
void BM_LayoutNewSize(benchmark::State& state) {
  TBenchBoard b(true);
  int i = 0;
  for (auto _ : state) {
    const int side = 500 + (++i % 40) * 20;  // a new cell size every time
    b.Board.Layout(QPoint(0, 0), side, side);
    benchmark::DoNotOptimize(b.Board.BlackCell.constBits());
  }
}
BENCHMARK(BM_LayoutNewSize)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
