// Every problem of the built-in library, proved again by the verifier.
#include "Verifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int kProblemsPerFolder = 100;

class BuiltInLibrary : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(BuiltInLibrary, EveryProblemIsProved) {
  const std::filesystem::path folder = std::filesystem::path(TOVIK_LIBRARY_DIR) / GetParam();
  if (!std::filesystem::exists(std::filesystem::path(TOVIK_LIBRARY_DIR)))
    GTEST_SKIP() << "the built-in problems have not been generated yet";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".sgf")
      ++files;
  EXPECT_EQ(files, kProblemsPerFolder);
  for (int n = 1; n <= kProblemsPerFolder; ++n) {
    const std::filesystem::path path = folder / ("第" + std::to_string(n) + "题.sgf");
    SCOPED_TRACE(path.string());
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing";
    std::ostringstream text;
    text << in.rdbuf();
    const TVerifyReport report = VerifyProblem(text.str());
    EXPECT_TRUE(report.Ok) << report.Error;
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, BuiltInLibrary, ::testing::Values("吃子练习", "死活入门", "死活提高"));
