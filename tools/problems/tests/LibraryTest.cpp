// Every problem of the built-in library, proved again by the verifier.
#include "UnprovedList.h"
#include "Verifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Each folder must hold exactly this many .sgf files, and the loop reads them by number from 1 up
// to this count.
constexpr int kProblemsPerFolder = 100;

struct TFolder {
  const char* Name;  // the folder in the library
  const char* Test;  // the test's name, in plain letters for every console
};

// gtest finds this overload by argument-dependent lookup and uses it to print the parameter in its
// messages, instead of dumping the struct's bytes.
void PrintTo(const TFolder& folder, std::ostream* out) {
  *out << folder.Test;
}

class BuiltInLibrary : public ::testing::TestWithParam<TFolder> {};

}  // namespace

TEST_P(BuiltInLibrary, EveryProblemIsProved) {
  const std::filesystem::path folder = std::filesystem::path(TOVIK_LIBRARY_DIR) / GetParam().Name;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".sgf")
      ++files;
  EXPECT_EQ(files, kProblemsPerFolder);
  // The list maps "folder/name" to a reason. It is empty when the file cannot be read, and then
  // every problem must prove.
  const auto unproved = ReadUnprovedList(TOVIK_UNPROVED_LIST);
  for (int n = 1; n <= kProblemsPerFolder; ++n) {
    const std::filesystem::path path = folder / ("第" + std::to_string(n) + "题.sgf");
    SCOPED_TRACE(path.string());
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing";
    std::ostringstream text;
    text << in.rdbuf();
    const TVerifyReport report = VerifyProblem(text.str());
    // The key is the folder name, a slash, and the file name without ".sgf", which is the form the
    // list's entries use.
    const auto listed = unproved.find(std::string(GetParam().Name) + "/第" + std::to_string(n) + "题");
    // A listed problem must still fail to prove. So once the verifier proves one, the test fails
    // until its entry is removed.
    if (listed == unproved.end())
      EXPECT_TRUE(report.Ok) << report.Error;
    else
      EXPECT_FALSE(report.Ok) << "proved now: take it off the list of unproved problems (" << listed->second << ")";
  }
}

// Test names come from the plain-letter Test field, because gtest accepts only letters, digits and
// underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Folders, BuiltInLibrary,
                         ::testing::Values(TFolder{"吃子练习", "Capturing"}, TFolder{"死活入门", "BasicLifeAndDeath"},
                                           TFolder{"死活提高", "LifeAndDeathAndTesuji"}),
                         [](const ::testing::TestParamInfo<TFolder>& info) { return std::string(info.param.Test); });
