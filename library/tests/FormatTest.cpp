// The container format as read: the worked example, the format's edge cases, and the writer
// that the packing tool uses.
#include "LibraryTestUtil.h"
#include "SysLibrary.h"
#include "TOQCheck.h"

#include <gtest/gtest.h>

#include <climits>

// The worked example is checked field by field, links and defaults included, and then written
// back: the writer must give exactly the 27 bytes it was loaded from, so any change to field order
// or width shows here first.
TEST(Format, WorkedExampleLoads) {
  const std::string bytes = WorkedExample();
  ASSERT_EQ(bytes.size(), 27u);
  TTOQFile library;
  LoadBytes(library, bytes);

  TGosItem* a = library.First;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Kind, kGosFolder);
  EXPECT_EQ(a->Name, "A");
  EXPECT_EQ(a->Parent, nullptr);
  EXPECT_EQ(a->Prev, nullptr);
  EXPECT_EQ(a->Next, nullptr);
  EXPECT_EQ(a->SgfText.Size(), 0u);

  TGosItem* b = a->FirstChild;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Kind, kGosRecord);
  EXPECT_EQ(b->Name, "B");
  EXPECT_EQ(b->Parent, a);
  EXPECT_EQ(b->Prev, nullptr);
  EXPECT_EQ(b->Next, nullptr);
  EXPECT_EQ(b->FirstChild, nullptr);
  EXPECT_EQ(b->GosType, kGosProblem);
  EXPECT_EQ(b->Reserved, 0);
  EXPECT_EQ(b->Result, kResultNone);
  EXPECT_EQ(b->VoiceName, "");
  EXPECT_EQ(Text(b), "(;)");
  EXPECT_EQ(CheckLibraryTree(library), "");

  EXPECT_EQ(WriteTOQ(library), bytes);
}

// Each row pairs hand-built bytes with the outline they must load as. A count is four bytes,
// lowest first, so Count(-1) gives FF FF FF FF and Count(INT32_MIN) gives 00 00 00 80, and both
// are read as no entries.
TEST(Format, EdgeCases) {
  struct Row {
    const char* what;
    std::string bytes;
    std::string outline;
  };
  const Row rows[] = {
      {"count 0 gives an empty library", TOQBytes().Magic().Count(0).Bytes, ""},
      {"a negative count gives an empty library", TOQBytes().Magic().Count(-1).Bytes, ""},
      {"INT_MIN count", TOQBytes().Magic().Count(INT32_MIN).Bytes, ""},
      {"a folder with count 0 is empty", TOQBytes().Magic().Count(1).Folder("F", 0).Bytes, "F{}"},
      {"a folder with a negative count is empty",
       TOQBytes().Magic().Count(2).Folder("F", -7).Record("R", "x").Bytes, "F{} R=1/0:x"},
      {"text length 0", TOQBytes().Magic().Count(1).Record("R", "").Bytes, "R=1/0:"},
      {"a negative text length gives an empty text and the next entry follows at once",
       TOQBytes().Magic().Count(2).Head(1, "R").Raw(std::string("\1\0", 2)).Int32(-5).Record("S", "y").Bytes,
       "R=1/0: S=1/0:y"},
      {"a text length with the top bit set is negative",
       TOQBytes().Magic().Count(2).Head(1, "R").Raw(std::string("\1\0", 2)).Raw("\xFF\xFF\xFF\xFF").Record("S", "y").Bytes,
       "R=1/0: S=1/0:y"},
      {"an empty name", TOQBytes().Magic().Count(2).Folder("", 0).Record("", "t").Bytes, "{} =1/0:t"},
      {"kind 2 reads nothing after its name",
       TOQBytes().Magic().Count(3).Head(2, "X").Head(255, "").Record("R", "z").Bytes, "X<2> <255> R=1/0:z"},
      {"type and reserved bytes are kept as read",
       TOQBytes().Magic().Count(3).Record("G", "g", 0, 0).Record("P", "p", 1, 9).Record("Q", "q", 7, 255).Bytes,
       "G=0/0:g P=1/9:p Q=7/255:q"},
      {"names repeat and keep container order",
       TOQBytes().Magic().Count(3).Record("N", "2").Record("N", "1").Folder("N", 0).Bytes, "N=1/0:2 N=1/0:1 N{}"},
      {"nested folders in order",
       TOQBytes().Magic().Count(2).Folder("A", 2).Folder("B", 1).Record("b", "1").Record("a", "2").Record("c", "3").Bytes,
       "A{B{b=1/0:1} a=1/0:2} c=1/0:3"},
      {"bytes after the top-level list are ignored", TOQBytes().Magic().Count(1).Record("R", "x").Raw("junk").Bytes,
       "R=1/0:x"},
      {"a name of 255 bytes", TOQBytes().Magic().Count(1).Record(std::string(255, 'n'), "").Bytes,
       std::string(255, 'n') + "=1/0:"},
  };
  // Every row loads into a fresh library, must not throw, and must leave a tree that
  // CheckLibraryTree finds consistent, so none of these inputs counts as an error.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TTOQFile library;
    ASSERT_NO_THROW(LoadBytes(library, r.bytes));
    EXPECT_EQ(Outline(library), r.outline);
    EXPECT_EQ(CheckLibraryTree(library), "");
  }
}

TEST(Format, NamesAndTextsStayRawBytes) {
  const std::string name = "\xCF\xB0\xCC\xE2\xD1\xB5\xC1\xB7";  // 习题训练 in GBK
  // The length 11 is needed because the literal holds a NUL byte; without it the string would stop
  // there, and the test would no longer show that NUL and 0xFF survive in a text.
  const std::string text = std::string("(;C[\xB6\xD4\x00\xFF])", 11);
  TTOQFile library;
  LoadBytes(library, TOQBytes().Magic().Count(1).Folder(name, 1).Record(std::string("a\0b", 3), text).Bytes);
  ASSERT_NE(library.First, nullptr);
  EXPECT_EQ(library.First->Name, name);
  ASSERT_NE(library.First->FirstChild, nullptr);
  EXPECT_EQ(library.First->FirstChild->Name, std::string("a\0b", 3));
  EXPECT_EQ(Text(library.First->FirstChild), text);
}

TEST(Format, LoadingTwiceReplacesTheFirstTree) {
  TTOQFile library;
  LoadBytes(library, TOQBytes().Magic().Count(2).Folder("Old", 1).Record("r", "x").Record("s", "y").Bytes);
  // The old record gets a result so that ClearResults returning 0 afterwards shows that nothing of
  // the first tree, results included, survives the second load.
  library.SetResult(Find(library, "Old/r"), kResultWrong);
  LoadBytes(library, WorkedExample());
  EXPECT_EQ(Outline(library), "A{B=1/0:(;)}");
  EXPECT_EQ(library.ClearResults(nullptr), 0);
}

// A stream that hands out one byte at a time, like a file or a resource stream might.
class TTrickleStream final : public TGoStream {
public:
  explicit TTrickleStream(std::string bytes) : FBytes(std::move(bytes)) {}
  bool ReadByte(std::uint8_t& b) override {
    if (FPos >= FBytes.size())
      return false;
    b = static_cast<std::uint8_t>(FBytes[FPos++]);
    return true;
  }
  // Read hands back at most one byte per call, whatever count asks for, and returns 0 at the end
  // or for a count of 0, so the load has to cope with short reads.
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override { return count > 0 && ReadByte(*buffer) ? 1 : 0; }
  void Rewind() override { FPos = 0; }

private:
  std::string FBytes;
  std::size_t FPos = 0;
};

TEST(Format, ReadsAnyStreamFromItsPosition) {
  TTrickleStream trickle(WorkedExample());
  TTOQFile library;
  library.LoadFromStream(trickle);
  EXPECT_EQ(Outline(library), "A{B=1/0:(;)}");

  // The library begins where the stream stands, not at the stream's first byte.
  TMemoryStream stream("xyz" + WorkedExample());
  std::uint8_t skip[3];
  ASSERT_EQ(stream.Read(skip, 3), 3u);
  TTOQFile other;
  other.LoadFromStream(stream);
  EXPECT_EQ(Outline(other), "A{B=1/0:(;)}");
}

// The tree holds cases that hand-built bytes rarely cover: an empty folder, an entry of kind 7
// under a folder, and a top-level record with an empty name. The outline prints kGosGame as 0 and
// the default type as 1.
TEST(Format, WriterRoundTrip) {
  TTOQFile library;
  TGosItem* top = library.AddItem(nullptr, kGosFolder, "\xCF\xB0\xCC\xE2");
  TGosItem* inner = library.AddItem(top, kGosFolder, "inner");
  library.AddItem(inner, kGosFolder, "empty");
  TGosItem* r = library.AddItem(inner, kGosRecord, "r");
  r->SgfText.Assign("(;SZ[9];B[cc])");
  r->GosType = kGosGame;
  r->Reserved = 3;
  library.AddItem(top, 7, "odd");
  library.AddItem(nullptr, kGosRecord, "");

  const std::string bytes = WriteTOQ(library);
  TTOQFile copy;
  LoadBytes(copy, bytes);
  // Comparing dumps checks the reloaded tree, and writing the copy again must give the same bytes,
  // so neither reading nor writing may drop or reorder anything.
  EXPECT_EQ(DumpLibrary(copy), DumpLibrary(library));
  EXPECT_EQ(WriteTOQ(copy), bytes);
  EXPECT_EQ(Outline(copy), "\xCF\xB0\xCC\xE2{inner{empty{} r=0/3:(;SZ[9];B[cc])} odd<7>} =1/0:");
}

TEST(Format, SysLibraryStartsEmpty) {
  EXPECT_EQ(SysLibrary.First, nullptr);
}

// Records refer to the bytes the library took over; a failed load must keep them (with the old
// tree), and a library adopted into another must bring them along.
TEST(Format, RecordTextsLiveAsLongAsTheirTree) {
  TTOQFile library;
  library.LoadFromBytes(TOQBytes().Magic().Count(2).Folder("F", 1).Record("r", "(;B[aa])").Record("s", "(;)").Bytes);
  // The cut keeps 12 bytes: magic 4, count 4, kind and length 2, then only two of the three name
  // bytes. The load therefore fails inside the name and must throw while the old tree stays.
  EXPECT_THROW(library.LoadFromBytes(TOQBytes().Magic().Count(1).Record("cut", "(;").Bytes.substr(0, 12)), ETOQError);
  EXPECT_EQ(Text(Find(library, "F/r")), "(;B[aa])");

  TTOQFile other;
  {
    TTOQFile loaded;
    loaded.LoadFromBytes(TOQBytes().Magic().Count(1).Record("t", "(;W[bb])").Bytes);
    other.AddItem(nullptr, kGosRecord, "own")->SgfText.Assign("(;C[x])");
    // The library named loaded ends with this block, so t's text is read through other only after
    // its first owner is gone.
    other.Adopt(loaded);
    EXPECT_EQ(loaded.First, nullptr);
  }
  library.Adopt(other);
  // The order shows that Adopt appends the adopted top-level entries after the existing ones: own
  // was added before t arrived, and both follow F and s.
  EXPECT_EQ(Outline(library), "F{r=1/0:(;B[aa])} s=1/0:(;) own=1/0:(;C[x]) t=1/0:(;W[bb])");
  EXPECT_EQ(CheckLibraryTree(library), "");
}

// Written piece by piece, a library is the same bytes however its texts fall against the pieces:
// small ones gathered, ones near or above the piece size on either side of a boundary.
TEST(Format, WriterHandsOutTheSameBytesInPieces) {
  TTOQFile library;
  TGosItem* folder = library.AddItem(nullptr, kGosFolder, "f");
  // The sizes sit just below, at and above 65536, with one text far larger and two tiny texts
  // between them.
  for (const std::size_t size : {std::size_t{3}, std::size_t{65530}, std::size_t{65536}, std::size_t{70000}, std::size_t{1},
                                 std::size_t{200000}})
    library.AddItem(folder, kGosRecord, std::to_string(size))->SgfText.Assign(std::string(size, 'x'));
  std::string joined;
  std::size_t pieces = 0;
  // Each part is appended as soon as it arrives, so the test never depends on how long a part's
  // bytes stay valid. More than three pieces shows that the writer really split the output.
  WriteTOQ(library, [&](std::string_view part) {
    joined.append(part);
    ++pieces;
  });
  EXPECT_EQ(joined, WriteTOQ(library));
  EXPECT_GT(pieces, 3u);
  TTOQFile copy;
  LoadBytes(copy, joined);
  EXPECT_EQ(DumpLibrary(copy), DumpLibrary(library));
}
