/*
 * Helpers shared by the pack tests: a temporary folder that removes itself, whole-file writes and
 * reads, a sorted listing of a tree, in-process packing into library bytes, a shell run of the
 * built tool, and UTF-8 to GBK conversion. PackBytes and Gbk each build their own TCharsets, so no
 * converter state carries from one call to the next. PackBytes never writes a file; it only
 * returns what WriteTOQ produces.
 */
#include "PackTestUtil.h"

#include "TOQWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

TTempDir::TTempDir() {
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be writable; pattern.data()
  // gives a writable buffer since C++17.
  std::string pattern = (fs::temp_directory_path() / "tovik-pack-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  FPath = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(FPath, ec);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    names.push_back(fs::relative(e.path(), dir).string() + (e.is_directory() ? "/" : ""));
  std::sort(names.begin(), names.end());
  std::string s;
  for (const std::string& n : names)
    s += n + "\n";
  return s;
}

std::string PackBytes(const fs::path& dir, TWarnings* warnings) {
  TCharsets charsets;
  TTOQFile library;
  TWarnings own;
  PackFolder(dir, library, charsets, warnings != nullptr ? *warnings : own);
  return WriteTOQ(library);
}

TRun RunTool(std::initializer_list<std::string> args) {
  std::string command = "'" TOVIK_PACK_EXE "'";
  // Each argument is wrapped in single quotes, and each quote inside becomes '\'' (close, escaped
  // quote, reopen), so it's turns into 'it'\''s'.
  for (const std::string& a : args) {
    std::string quoted = "'";
    for (const char c : a)
      quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " " + quoted + "'";
  }
  // Standard error joins standard output, so Output holds the messages from both.
  command += " 2>&1";
  TRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr)
    return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.Output.append(buffer, n);
  const int status = ::pclose(pipe);
  // A run stopped by a signal gets -1, the same value a failed popen leaves in Status.
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Gbk(std::string_view utf8) {
  TCharsets charsets;
  std::string out;
  std::size_t bad = 0;
  if (!charsets.Utf8ToGbk(utf8, out, bad))
    throw std::runtime_error("no GBK form");
  return out;
}
