#pragma once

#include "Pack.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const fs::path& Path() const { return FPath; }
  fs::path operator/(std::string_view name) const { return FPath / name; }

private:
  fs::path FPath;
};

//Write bytes to file, creating the folders on the way.
void WriteFile(const fs::path& file, std::string_view bytes);
std::string ReadFile(const fs::path& file);

//Every path under dir, relative and sorted, folders marked with a trailing '/'.
std::string Listing(const fs::path& dir);

//Pack dir in-process and answer the library bytes.
std::string PackBytes(const fs::path& dir, TWarnings* warnings = nullptr);

// What a run of the tovik-pack program gave.
struct TRun {
  int Status = -1;
  std::string Output;  // standard output and standard error together
};

//Run tovik-pack with the arguments (each quoted for the shell).
TRun RunTool(std::initializer_list<std::string> args);

//The GBK form of UTF-8 text, through the tool's own converter.
std::string Gbk(std::string_view utf8);
