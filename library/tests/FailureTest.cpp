// Libraries that cannot be read: every failure is "File format error" and leaves the library
// exactly as it was, results included.
#include "LibraryTestUtil.h"
#include "TOQCheck.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A library with something in it, and results set, to see that a failed load keeps it all.
void FillPrevious(TTOQFile& library) {
  LoadBytes(library, TOQBytes().Magic().Count(2).Folder("keep", 2).Record("r1", "(;)").Record("r2", "(;)", 0).Record(
                         "top", "(;SZ[9])").Bytes);
  library.SetResult(Find(library, "keep/r1"), kResultRight);
  library.SetResult(Find(library, "keep/r2"), kResultWrong);
  Find(library, "top")->VoiceName = "v.mp3";
}

// A library using every part of the format: nesting, empty folders and names, kind 2, both
// record types, negative lengths and counts.
std::string RichLibrary() {
  return TOQBytes()
      .Magic()
      .Count(4)
      .Folder("A", 3)
      .Folder("", 0)
      .Record("p", "(;SZ[9];B[cc])")
      .Folder("deep", 1)
      .Folder("deeper", -1)
      .Head(2, "odd")
      .Record("", "", 0, 5)
      .Head(1, "neg")
      .Raw(std::string("\1\0", 2))
      .Int32(-3)
      .Bytes;
}

// Load bytes into a library that holds FillPrevious's tree; answer the error, and check that
// the tree is untouched.
ETOQError LoadMustFail(std::string_view bytes) {
  TTOQFile library;
  FillPrevious(library);
  const std::string before = DumpLibrary(library);
  try {
    LoadBytes(library, bytes);
  } catch (const ETOQError& e) {
    EXPECT_STREQ(e.what(), "File format error");
    EXPECT_EQ(DumpLibrary(library), before);
    EXPECT_EQ(CheckLibraryTree(library), "");
    return e;
  }
  ADD_FAILURE() << "the load did not fail";
  return ETOQError(SIZE_MAX, "");
}

}  // namespace

TEST(Failure, WrongMagicKeepsTheTree) {
  const std::string rows[] = {
      "", "T", "TO", "TOQ", std::string("TOQ\1", 4), std::string("toq\0", 4), std::string("\0TOQ", 4),
      "TOQ " + TOQBytes().Count(0).Bytes, "PK\3\4 a zip file",
  };
  for (const std::string& bytes : rows) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const ETOQError e = LoadMustFail(bytes);
    EXPECT_EQ(e.Offset, 0u);
  }
}

TEST(Failure, RichLibraryLoadsWhole) {
  TTOQFile library;
  FillPrevious(library);
  LoadBytes(library, RichLibrary());
  EXPECT_EQ(Outline(library), "A{{} p=1/0:(;SZ[9];B[cc]) deep{deeper{}}} odd<2> =0/5: neg=1/0:");
}

// Guards against a half-loaded library: every cut of a valid file fails and changes nothing.
TEST(Failure, EveryCutFailsCleanly) {
  const std::string bytes = RichLibrary();
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    LoadMustFail(std::string_view(bytes).substr(0, cut));
  }
  const std::string example = WorkedExample();
  for (std::size_t cut = 0; cut < example.size(); ++cut) {
    SCOPED_TRACE("worked example cut at " + std::to_string(cut));
    LoadMustFail(std::string_view(example).substr(0, cut));
  }
}

TEST(Failure, EachPlaceTheDataCanEnd) {
  struct Row {
    const char* where;
    std::string bytes;
    std::size_t offset;
    const char* detail;
  };
  const Row rows[] = {
      {"before the top-level count", TOQBytes().Magic().Bytes, 4, "entry count"},
      {"inside the top-level count", TOQBytes().Magic().Raw("\1\0").Bytes, 4, "entry count"},
      {"before a kind", TOQBytes().Magic().Count(2).Record("r", "").Bytes, 17, "kind"},
      {"before a name length", TOQBytes().Magic().Count(2).Head(2, "x").Raw(std::string("\1", 1)).Bytes, 12, "name length"},
      {"inside a name", TOQBytes().Magic().Count(1).Raw(std::string("\0\5ab", 4)).Bytes, 10, "name"},
      {"before a record's type byte", TOQBytes().Magic().Count(1).Head(1, "r").Bytes, 11, "type"},
      {"before a record's reserved byte", TOQBytes().Magic().Count(1).Head(1, "r").Raw(std::string("\1", 1)).Bytes, 12,
       "reserved"},
      {"inside a text length", TOQBytes().Magic().Count(1).Head(1, "r").Raw(std::string("\1\0\3\0", 4)).Bytes, 13,
       "text length"},
      {"inside a text", TOQBytes().Magic().Count(1).Head(1, "r").Raw(std::string("\1\0", 2)).Int32(5).Raw("(;)").Bytes,
       17, "text"},
      {"before a folder's count", TOQBytes().Magic().Count(1).Head(0, "f").Bytes, 11, "entry count"},
      {"in a folder's children", TOQBytes().Magic().Count(1).Folder("f", 2).Record("r", "").Bytes, 24, "kind"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.where);
    const ETOQError e = LoadMustFail(r.bytes);
    EXPECT_EQ(e.Offset, r.offset);
    EXPECT_NE(e.Detail.find(r.detail), std::string::npos) << e.Detail;
  }
}

// Guards against allocating or looping for counts and lengths the file cannot hold.
TEST(Failure, HugeCountsAndLengthsFailAtOnce) {
  struct Row {
    const char* what;
    std::string bytes;
    std::size_t offset;
  };
  const Row rows[] = {
      {"2,000,000,000 top-level entries", TOQBytes().Magic().Count(2000000000).Raw(std::string(64, '\0')).Bytes, 4},
      {"INT_MAX top-level entries", TOQBytes().Magic().Count(INT32_MAX).Bytes, 4},
      {"one entry more than the bytes can hold", TOQBytes().Magic().Count(3).Raw(std::string(5, '\2')).Bytes, 4},
      {"a folder claiming 2,000,000,000 children", TOQBytes().Magic().Count(1).Folder("f", 2000000000).Bytes, 11},
      {"a text of 2 GB", TOQBytes().Magic().Count(1).Head(1, "r").Raw(std::string("\1\0", 2)).Int32(INT32_MAX).Raw("(;)").Bytes,
       17},
      {"a name longer than the rest", TOQBytes().Magic().Count(1).Raw(std::string("\1\xFF", 2)).Raw("short").Bytes, 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The fault is reported where the claim stands, so nothing was read or made for it.
    const ETOQError e = LoadMustFail(r.bytes);
    EXPECT_EQ(e.Offset, r.offset) << e.Detail;
  }
}

namespace {

// n folders, each the only child of the one before, the innermost holding one record.
std::string NestedFolders(int n) {
  std::string bytes = TOQBytes().Magic().Count(1).Bytes;
  bytes.reserve(bytes.size() + static_cast<std::size_t>(n) * 7 + 32);
  const std::string head = TOQBytes().Folder("d", 1).Bytes;
  for (int i = 0; i < n; ++i)
    bytes += head;
  bytes += TOQBytes().Record("bottom", "(;)").Bytes;
  return bytes;
}

}  // namespace

// Guards against recursion per nesting level in loading, walking, writing and freeing.
TEST(Failure, MillionNestedFoldersLoad) {
  constexpr int kDepth = 1000000;
  const std::string bytes = NestedFolders(kDepth);
  TTOQFile library;
  LoadBytes(library, bytes);

  int depth = 0;
  TGosItem* e = library.First;
  while (e != nullptr && e->Kind == kGosFolder) {
    ++depth;
    e = e->FirstChild;
  }
  EXPECT_EQ(depth, kDepth);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Name, "bottom");
  EXPECT_EQ(CheckLibraryTree(library), "");
  EXPECT_EQ(WriteTOQ(library), bytes);

  library.SetResult(e, kResultWrong);
  EXPECT_EQ(library.ClearResults(nullptr), 1);
  library.SetResult(e, kResultRight);
  EXPECT_EQ(library.ClearResults(library.First->FirstChild), 1);

  // A cut deep inside fails cleanly and keeps the deep tree.
  const std::string before = WriteTOQ(library);
  EXPECT_THROW(LoadBytes(library, std::string_view(bytes).substr(0, bytes.size() - 1)), ETOQError);
  EXPECT_EQ(WriteTOQ(library), before);

  library.DeleteItem(library.First);
  EXPECT_EQ(library.First, nullptr);
}

TEST(Failure, MillionNestedFoldersCutShortFail) {
  const std::string bytes = NestedFolders(1000000);
  LoadMustFail(std::string_view(bytes).substr(0, bytes.size() / 2));
}
