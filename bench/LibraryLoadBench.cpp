// Opening big libraries from a file as the program does: 100,000 game-like records (about
// 160 MB) in 100 folders, and 1,000,000 tiny records in 1,000 folders.
//
// Time is measured in this process, as wall time (reading the file is part of it). Peak memory
// is measured once per library, at start, in a child process forked before anything is loaded: the child resets its peak resident size
// (/proc/self/clear_refs), opens the library and reports how far VmHWM rose above the resident
// size it began with. That counts every allocation, Qt's or the C library's alike. The counters
// are peak_MB and peak_per_file (the rise divided by the file's size).
#include "GameRecords.h"
#include "TOQFile.h"
#include "TOQWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One generated library file, made once and kept for later runs (the name says what it holds).
struct TLibraryFile {
  fs::path Path;
  std::size_t Size = 0;
};

TLibraryFile Generate(const char* name, int folders, int records, bool games) {
  TLibraryFile f{fs::temp_directory_path() / name, 0};
  // Made in a child, so that this process's heap stays as small as at start for the
  // measurements that fork from it.
  if (!fs::exists(f.Path) && ::fork() == 0) {
    std::mt19937 rng(19);
    TTOQFile library;
    for (int i = 0; i < folders; ++i) {
      TGosItem* folder = library.AddItem(nullptr, kGosFolder, "folder " + std::to_string(i));
      for (int r = 0; r < records; ++r) {
        TGosItem* item = library.AddItem(folder, kGosRecord, "record " + std::to_string(r));
        item->SgfText.Assign(games ? GameRecord(rng, 100, 200, 180) : std::string("(;)"));
      }
    }
    const fs::path part = f.Path.string() + ".part";
    std::ofstream(part, std::ios::binary) << WriteTOQ(library);
    fs::rename(part, f.Path);
    ::_exit(0);
  }
  ::wait(nullptr);
  f.Size = fs::file_size(f.Path);
  return f;
}

const TLibraryFile& Games() {
  static const TLibraryFile f = Generate("tovik-bench-100000-games-2.toq", 100, 1000, true);
  return f;
}

const TLibraryFile& Tiny() {
  static const TLibraryFile f = Generate("tovik-bench-1000000-tiny-1.toq", 1000, 1000, false);
  return f;
}

// The program's way of opening a library file: read into one buffer the library takes over.
void OpenLibrary(const fs::path& path, TTOQFile& library) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  library.LoadFromBytes(std::move(bytes));
}

std::size_t StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.compare(0, key.size(), key) == 0)
      return std::stoul(line.substr(key.size()));
  return 0;
}

// How many bytes the resident size of a fresh child rises while it opens the library.
double PeakRise(const fs::path& path) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = StatusKb("VmRSS");
    {
      TTOQFile library;
      OpenLibrary(path, library);
      benchmark::DoNotOptimize(library.First);
    }
    const double rise = 1024.0 * static_cast<double>(StatusKb("VmHWM") - before);
    [[maybe_unused]] const auto n = ::write(pipeFds[1], &rise, sizeof rise);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  double rise = -1;
  if (::read(pipeFds[0], &rise, sizeof rise) != sizeof rise)
    rise = -1;
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  return rise;
}

// Measured before any benchmark runs, while this process's heap is still small: a child
// forked later would inherit freed but resident memory, which its load could reuse unseen.
double GamesPeak = 0;
double TinyPeak = 0;

void Load(benchmark::State& state, const TLibraryFile& file, double rise) {
  for (auto _ : state) {
    auto library = std::make_unique<TTOQFile>();
    OpenLibrary(file.Path, *library);
    benchmark::DoNotOptimize(library->First);
    state.PauseTiming();  // freeing is not part of opening
    library.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = static_cast<double>(file.Size) / 1e6;
  state.counters["peak_MB"] = rise / 1e6;
  state.counters["peak_per_file"] = rise / static_cast<double>(file.Size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size));
}

void BM_Load100000GameRecords(benchmark::State& state) {
  Load(state, Games(), GamesPeak);
}
BENCHMARK(BM_Load100000GameRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load1000000TinyRecords(benchmark::State& state) {
  Load(state, Tiny(), TinyPeak);
}
BENCHMARK(BM_Load1000000TinyRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  GamesPeak = PeakRise(Games().Path);
  TinyPeak = PeakRise(Tiny().Path);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
