// Importing a large collection: 10,000 small problem files in 100 folders, GB18030 without CA
// (so every file goes through the detector) and marked with 正解/失败.
#include "ImportCharset.h"
#include "SgfImport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& Collection() {
  static const fs::path dir = [] {
    // The process id in the name keeps concurrent runs apart. remove_all clears any earlier run's
    // files before the 100 x 100 files are written.
    const fs::path d = fs::temp_directory_path() / ("tovik-import-bench-" + std::to_string(::getpid()));
    fs::remove_all(d);
    for (int f = 0; f < 100; ++f) {
      fs::create_directories(d / std::to_string(f));
      for (int i = 0; i < 100; ++i) {
        // The letter runs from 'a' to 's' with i % 19, so the first moves differ from file to
        // file. For i = 20, c is 'b' and the two lines start at bc and bd.
        const std::string c = std::string(1, static_cast<char>('a' + i % 19));
        std::string text;
        // The UTF-8 text is converted into GB18030 bytes and written in binary, so the file holds
        // those bytes unchanged. Without a CA property, the import has to detect the charset of
        // each file.
        ConvertFromUtf8("(;GM[1]FF[4]SZ[19]C[黑先活，第" + std::to_string(i) + "题]AB[aa][ba][ca]AW[ab][bb][cb]" +
                            "(;B[" + c + "c]C[正解];W[dd];B[ee])(;B[" + c + "d]C[失败，白棋做活];W[ff]))",
                        "GB18030", text);
        std::ofstream(d / std::to_string(f) / (std::to_string(i) + ".sgf"), std::ios::binary) << text;
      }
    }
    return d;
  }();
  return dir;
}

void BM_Import10000Files(benchmark::State& state) {
  const fs::path& dir = Collection();
  for (auto _ : state) {
    TTOQFile library;
    TImportReport report;
    ImportSgfPaths({dir}, library, report);
    benchmark::DoNotOptimize(library.First);
  }
}
// Each pass reads all 10,000 files into a fresh library and report, so the iteration count is
// fixed at three.
BENCHMARK(BM_Import10000Files)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Collection() returns the same static path, so the directory the benchmarks read is removed
  // once they have run.
  fs::remove_all(Collection());
  return 0;
}
