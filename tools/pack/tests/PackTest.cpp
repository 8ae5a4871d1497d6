// Packing folders, listing and extracting libraries, in-process.
#include "PackTestUtil.h"
#include "TOQWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace {

std::string ListText(const TTOQFile& library) {
  TCharsets charsets;
  std::ostringstream out;
  ListLibrary(library, out, charsets);
  return out.str();
}

// Loads the bytes back through the library reader, so the listing shows what was written rather
// than the tree as it was before writing.
std::string ListBytes(std::string_view bytes) {
  TTOQFile library;
  TMemoryStream stream{std::string(bytes)};
  library.LoadFromStream(stream);
  return ListText(library);
}

// Only EPackError is caught. A successful pack returns "(packed)", which no expected message
// contains, so find-based checks on it fail.
std::string PackError(const fs::path& dir) {
  try {
    PackBytes(dir);
  } catch (const EPackError& e) {
    return e.what();
  }
  return "(packed)";
}

// A small source tree using most of what packing knows.
void MakeSource(const fs::path& src) {
  WriteFile(src / "习题训练/入门/10.sgf", "(;GM[1]SZ[9]C[第十题];B[cc])");
  WriteFile(src / "习题训练/入门/2.sgf", "(;GM[1]SZ[9]C[第二题];B[dd])");
  // Starts with a byte-order mark. The listing below gives 1 the same 38 bytes as 2 and 10, so the
  // mark is not stored.
  WriteFile(src / "习题训练/入门/1.sgf", "\xEF\xBB\xBF(;GM[1]SZ[9]C[第一题];B[ee])");
  // An empty folder is still packed; 空/ appears in the listing.
  fs::create_directories(src / "习题训练/空");
  // Already GBK and marked with CA, so it is stored unchanged at 20 bytes.
  WriteFile(src / "习题训练/进阶/b.sgf", "(;CA[gb2312]C[\xBA\xDA\xCF\xC8])");
  // An upper-case .SGF extension counts as a record; extraction writes it back as A.sgf.
  WriteFile(src / "习题训练/进阶/A.SGF", "(;SZ[19])");
  // Not a record, so the library leaves it out.
  WriteFile(src / "习题训练/进阶/readme.txt", "not a record");
  // An empty tovik-games marker makes every record directly inside 棋谱 a game record. It does not
  // reach x in the subfolder 子.
  WriteFile(src / "棋谱/tovik-games", "");
  WriteFile(src / "棋谱/对局 1.sgf", "(;PB[黑]PW[白];B[pd];W[dp])");
  WriteFile(src / "棋谱/子/x.sgf", "(;)");
  WriteFile(src / "top.sgf", "(;)");
  // Hidden names, whether folder or file, are left out of the library.
  WriteFile(src / ".hidden/x.sgf", "(;)");
  WriteFile(src / ".x.sgf", "(;)");
}

}  // namespace

TEST(Pack, FoldersRecordsOrderAndTypes) {
  TTempDir tmp;
  MakeSource(tmp / "src");
  TWarnings warnings;
  const std::string bytes = PackBytes(tmp / "src", &warnings);
  EXPECT_TRUE(warnings.empty());
  // Chinese names in pinyin order: 棋谱 (qi) before 习题训练 (xi), 进阶 (jin), 空 (kong), 入门 (ru).
  EXPECT_EQ(ListBytes(bytes),
            "棋谱/\n"
            "  子/\n"
            "    x  [problem, 3 bytes]\n"
            "  对局 1  [game record, 37 bytes]\n"
            "习题训练/\n"
            "  进阶/\n"
            "    A  [problem, 9 bytes]\n"
            "    b  [problem, 20 bytes]\n"
            "  空/\n"
            "  入门/\n"
            "    1  [problem, 38 bytes]\n"
            "    2  [problem, 38 bytes]\n"
            "    10  [problem, 38 bytes]\n"
            "top  [problem, 3 bytes]\n"
            "Total: 6 folders, 8 records (7 problems, 1 game record), 186 bytes of SGF text\n");

  // The sizes above trace the conversion. 对局 1 has 23 ASCII bytes plus two Chinese characters at 2
  // bytes each in GBK, giving 27, and the 10 bytes of CA[gb2312] make 37. A stays at 9 because
  // ASCII text gets no CA.
  TTOQFile library;
  TMemoryStream stream(bytes);
  library.LoadFromStream(stream);
  // Names are GBK; UTF-8 texts are GBK with CA; GBK and ASCII texts are as they were.
  const TGosItem* practice = library.First->Next;
  EXPECT_EQ(practice->Name, "\xCF\xB0\xCC\xE2\xD1\xB5\xC1\xB7");
  // 习题训练 holds 进阶, 空 and 入门 in that order, so two Next steps reach 入门, whose first record is 1.
  const TGosItem* first = practice->FirstChild->Next->Next->FirstChild;
  EXPECT_EQ(first->Name, "1");
  // The mark is gone, the text is GBK, and CA[gb2312] sits right after GM[1].
  EXPECT_EQ(first->SgfText.Bytes(), "(;GM[1]CA[gb2312]SZ[9]C[" + Gbk("第一题") + "];B[ee])");
  // 进阶 holds A and then b, because case is ignored and a sorts before b.
  const TGosItem* b = practice->FirstChild->FirstChild->Next;
  EXPECT_EQ(b->Name, "b");
  EXPECT_EQ(b->SgfText.Bytes(), "(;CA[gb2312]C[\xBA\xDA\xCF\xC8])");
  // top is ASCII, so it is stored without CA.
  EXPECT_EQ(library.First->Next->Next->SgfText.Bytes(), "(;)");
}

TEST(Pack, GamesMarkerListsNames) {
  TTempDir tmp;
  WriteFile(tmp / "src/f/a.sgf", "(;)");
  WriteFile(tmp / "src/f/b.sgf", "(;)");
  WriteFile(tmp / "src/f/c d.sgf", "(;)");
  // The file names game records one per line. The leading byte-order mark, the CR before LF, and
  // blank or all-space lines are ignored, and "c d" matches with its inner space.
  WriteFile(tmp / "src/f/tovik-games.txt", "\xEF\xBB\xBF" "c d\r\n\n  \nb\n");
  WriteFile(tmp / "src/f/sub/e.sgf", "(;)");
  // a is not named, so it stays a problem, and the list does not reach the subfolder sub.
  EXPECT_EQ(ListBytes(PackBytes(tmp / "src")),
            "f/\n"
            "  sub/\n"
            "    e  [problem, 3 bytes]\n"
            "  a  [problem, 3 bytes]\n"
            "  b  [game record, 3 bytes]\n"
            "  c d  [game record, 3 bytes]\n"
            "Total: 2 folders, 4 records (2 problems, 2 game records), 12 bytes of SGF text\n");

  // A listed name with no matching record stops the pack with an error rather than a warning.
  WriteFile(tmp / "src/f/tovik-games.txt", "b\nz\n");
  EXPECT_NE(PackError(tmp / "src").find("tovik-games.txt: names \"z\", but there is no z.sgf in that folder"),
            std::string::npos);
  // An empty marker and a marker list in the same folder are refused together.
  WriteFile(tmp / "src/f/tovik-games", "");
  EXPECT_NE(PackError(tmp / "src").find("both tovik-games and tovik-games.txt"), std::string::npos);
}

TEST(Pack, SameInputSameBytes) {
  TTempDir tmp;
  MakeSource(tmp / "one");
  // The same tree made in another order, with other timestamps.
  const fs::path two = tmp / "two";
  // This tree also lacks readme.txt and .hidden/x.sgf. Equal bytes show that those files never
  // reach the library.
  WriteFile(two / "top.sgf", "(;)");
  WriteFile(two / ".x.sgf", "(;)");
  WriteFile(two / "棋谱/子/x.sgf", "(;)");
  WriteFile(two / "棋谱/对局 1.sgf", "(;PB[黑]PW[白];B[pd];W[dp])");
  WriteFile(two / "棋谱/tovik-games", "");
  WriteFile(two / "习题训练/进阶/A.SGF", "(;SZ[19])");
  WriteFile(two / "习题训练/进阶/b.sgf", "(;CA[gb2312]C[\xBA\xDA\xCF\xC8])");
  WriteFile(two / "习题训练/入门/1.sgf", "\xEF\xBB\xBF(;GM[1]SZ[9]C[第一题];B[ee])");
  WriteFile(two / "习题训练/入门/2.sgf", "(;GM[1]SZ[9]C[第二题];B[dd])");
  WriteFile(two / "习题训练/入门/10.sgf", "(;GM[1]SZ[9]C[第十题];B[cc])");
  fs::create_directories(two / "习题训练/空");
  const std::string bytes = PackBytes(tmp / "one");
  // Packing the same folder twice must give the same bytes.
  EXPECT_EQ(PackBytes(tmp / "one"), bytes);
  EXPECT_EQ(PackBytes(two), bytes);
}

TEST(Pack, PackExtractPackIsExact) {
  TTempDir tmp;
  MakeSource(tmp / "src");
  // Only g is a game record here, so extraction must write a marker that lists g. Where every
  // record is a game, as in 棋谱, the marker comes back empty.
  WriteFile(tmp / "src/mixed/g.sgf", "(;)");
  WriteFile(tmp / "src/mixed/p.sgf", "(;)");
  WriteFile(tmp / "src/mixed/tovik-games", "g\n");
  // An SGF escape next to characters with two-byte GBK forms must survive conversion, extraction
  // and repacking byte for byte.
  WriteFile(tmp / "src/escape.sgf", "(;C[乚癩\\]])");
  const std::string bytes = PackBytes(tmp / "src");

  TTOQFile library;
  TMemoryStream stream(bytes);
  library.LoadFromStream(stream);
  TCharsets charsets;
  TWarnings warnings;
  ExtractLibrary(library, tmp / "out", charsets, warnings);
  EXPECT_TRUE(warnings.empty());
  // Listing sorts by the bytes of the UTF-8 names, so 习题训练 comes before 棋谱 here, unlike the
  // library's own order. Names are back in UTF-8, and A.SGF is now A.sgf.
  EXPECT_EQ(Listing(tmp / "out"),
            "escape.sgf\n"
            "mixed/\n"
            "mixed/g.sgf\n"
            "mixed/p.sgf\n"
            "mixed/tovik-games\n"
            "top.sgf\n"
            "习题训练/\n"
            "习题训练/入门/\n"
            "习题训练/入门/1.sgf\n"
            "习题训练/入门/10.sgf\n"
            "习题训练/入门/2.sgf\n"
            "习题训练/空/\n"
            "习题训练/进阶/\n"
            "习题训练/进阶/A.sgf\n"
            "习题训练/进阶/b.sgf\n"
            "棋谱/\n"
            "棋谱/tovik-games\n"
            "棋谱/子/\n"
            "棋谱/子/x.sgf\n"
            "棋谱/对局 1.sgf\n");
  EXPECT_EQ(ReadFile(tmp / "out/棋谱/tovik-games"), "");
  EXPECT_EQ(ReadFile(tmp / "out/mixed/tovik-games"), "g\n");
  // Extraction writes the stored GBK text with its CA as it stands; the text is not converted back
  // to UTF-8.
  EXPECT_EQ(ReadFile(tmp / "out/习题训练/入门/10.sgf"), "(;GM[1]CA[gb2312]SZ[9]C[" + Gbk("第十题") + "];B[cc])");

  // Repacking the extracted tree must give the very same bytes, so nothing is lost in either
  // direction.
  EXPECT_EQ(PackBytes(tmp / "out"), bytes);
}

TEST(Pack, Refusals) {
  TTempDir tmp;
  // The message names the path that could not be read.
  EXPECT_NE(PackError(tmp / "missing").find("cannot read " + (tmp / "missing").string()), std::string::npos);
  WriteFile(tmp / "file", "");
  EXPECT_NE(PackError(tmp / "file").find("not a folder"), std::string::npos);

  WriteFile(tmp / "a/ok.sgf", "(;)");
  WriteFile(tmp / "a/sub/bad.sgf", "(;C[😀])");
  // One bad record stops the whole pack. The message gives the full path, the 1-based line and the
  // character.
  EXPECT_EQ(PackError(tmp / "a"), (tmp / "a/sub/bad.sgf").string() +
                                      ": line 1: the character U+1F600 '😀' cannot be represented in GBK");

  // Names are converted as well, so a file or folder name with no GBK form is refused in the same
  // way.
  WriteFile(tmp / "b/😀.sgf", "(;)");
  EXPECT_NE(PackError(tmp / "b").find("😀.sgf: the character U+1F600"), std::string::npos);
  fs::create_directories(tmp / "c/dir😀");
  EXPECT_NE(PackError(tmp / "c").find("dir😀: the character U+1F600"), std::string::npos);

  // The C library's converter dropped tag characters silently, so these two names collided.
  WriteFile(tmp / "e/x.sgf", "(;)");
  // The pack must stop on the tag character itself instead of letting the two names come out
  // equal.
  WriteFile(tmp / "e/x\xF3\xA0\x80\x81.sgf", "(;)");
  EXPECT_NE(PackError(tmp / "e").find("the character U+E0001"), std::string::npos) << PackError(tmp / "e");

  // A link to nowhere that is named like a record cannot be read.
  fs::create_directories(tmp / "d");
  // The message ends with the system's error text.
  fs::create_symlink(tmp / "nowhere", tmp / "d/gone.sgf");
  EXPECT_EQ(PackError(tmp / "d"), "cannot read " + (tmp / "d/gone.sgf").string() + ": No such file or directory");
}

TEST(Pack, UnreadableFile) {
  // Permissions do not stop the superuser, so the read would succeed and the test would prove
  // nothing.
  if (::geteuid() == 0)
    GTEST_SKIP() << "the superuser reads every file";
  TTempDir tmp;
  WriteFile(tmp / "a/x.sgf", "(;)");
  // fs::perms::none clears every permission bit, so opening the file fails.
  fs::permissions(tmp / "a/x.sgf", fs::perms::none);
  EXPECT_EQ(PackError(tmp / "a"), "cannot read " + (tmp / "a/x.sgf").string() + ": Permission denied");
}

TEST(Pack, SkipsLinkedFoldersAndSpecialFiles) {
  TTempDir tmp;
  WriteFile(tmp / "elsewhere/y.sgf", "(;)");
  WriteFile(tmp / "src/x.sgf", "(;)");
  // A link to a folder is not followed, so y.sgf stays out. A link to a file is packed under the
  // link's own name, alias.
  fs::create_directory_symlink(tmp / "elsewhere", tmp / "src/link");
  fs::create_symlink(tmp / "src/x.sgf", tmp / "src/alias.sgf");  // a link to a file is read
  // A FIFO named like a record is skipped with a warning instead of being opened; opening it for
  // reading would wait for a writer.
  ASSERT_EQ(::mkfifo((tmp / "src/pipe.sgf").c_str(), 0600), 0);
  TWarnings warnings;
  EXPECT_EQ(ListBytes(PackBytes(tmp / "src", &warnings)),
            "alias  [problem, 3 bytes]\n"
            "x  [problem, 3 bytes]\n"
            "Total: 0 folders, 2 records (2 problems, 0 game records), 6 bytes of SGF text\n");
  ASSERT_EQ(warnings.size(), 2u);
  // Directory iteration order is unspecified, so the two warnings are accepted in either order.
  EXPECT_EQ(warnings[0] + "|" + warnings[1] == (tmp / "src/link").string() + ": a symbolic link to a folder; skipped|" +
                                                   (tmp / "src/pipe.sgf").string() + ": not a regular file; skipped" ||
                warnings[1] + "|" + warnings[0] == (tmp / "src/link").string() +
                                                       ": a symbolic link to a folder; skipped|" +
                                                       (tmp / "src/pipe.sgf").string() + ": not a regular file; skipped",
            true);
}

TEST(Pack, EmptyFolderGivesEmptyLibrary) {
  TTempDir tmp;
  fs::create_directories(tmp / "empty");
  const std::string bytes = PackBytes(tmp / "empty");
  // An empty folder packs to an 8-byte file that begins with TOQ.
  EXPECT_EQ(bytes, std::string("TOQ\0\0\0\0\0", 8));
  EXPECT_EQ(ListBytes(bytes), "(empty library)\nTotal: 0 folders, 0 records (0 problems, 0 game records), 0 bytes of SGF text\n");
}

TEST(Extract, OnlyIntoANewOrEmptyFolder) {
  TTempDir tmp;
  TTOQFile library;
  // AddItem with a null parent adds at the top level. The record is given text so that there is
  // something to write.
  library.AddItem(nullptr, kGosRecord, "r")->SgfText.Assign("(;)");
  TCharsets charsets;
  TWarnings warnings;

  WriteFile(tmp / "full/keep.txt", "mine");
  // A folder that already holds something is refused and left exactly as it was.
  EXPECT_THROW(ExtractLibrary(library, tmp / "full", charsets, warnings), EPackError);
  EXPECT_EQ(Listing(tmp / "full"), "keep.txt\n");
  WriteFile(tmp / "plain", "a file");
  EXPECT_THROW(ExtractLibrary(library, tmp / "plain", charsets, warnings), EPackError);

  fs::create_directories(tmp / "empty");
  // A trailing slash on an existing empty folder is accepted.
  ExtractLibrary(library, tmp / "empty/", charsets, warnings);
  EXPECT_EQ(Listing(tmp / "empty"), "r.sgf\n");
  ExtractLibrary(library, tmp / "new", charsets, warnings);
  EXPECT_EQ(ReadFile(tmp / "new/r.sgf"), "(;)");
  // Only the last part of the path may be new; a missing parent is refused rather than created.
  EXPECT_THROW(ExtractLibrary(library, tmp / "missing/parent/x", charsets, warnings), EPackError);
  // No temporary folder is left anywhere.
  EXPECT_EQ(Listing(tmp.Path()), "empty/\nempty/r.sgf\nfull/\nfull/keep.txt\nnew/\nnew/r.sgf\nplain\n");
}

TEST(Extract, ForeignLibrariesGetSafeNamesAndWarnings) {
  TTOQFile library;
  // Builds a record with a chosen type and reserved byte, the fields a foreign library may fill
  // unusually.
  auto record = [&](TGosItem* parent, std::string_view name, std::uint8_t type = 1, std::uint8_t reserved = 0) {
    TGosItem* e = library.AddItem(parent, kGosRecord, name);
    e->SgfText.Assign("(;)");
    e->GosType = type;
    e->Reserved = reserved;
    return e;
  };
  // Each name below triggers one extraction rule: a slash, a repeated name, an empty name, "..", a
  // line break, bytes that are not GBK, an unknown type, a reserved byte, an entry kind that holds
  // nothing, a folder named like the marker, and a leading dot.
  TGosItem* f = library.AddItem(nullptr, kGosFolder, "a/b");
  record(f, "x");
  record(f, "x");
  record(f, "");
  record(f, "..");
  record(f, std::string("n\nl", 3));
  record(f, "\xFF\xFE");
  record(f, "t", 7);
  record(f, "g", 0, 3);
  library.AddItem(f, 2, "odd");
  library.AddItem(f, kGosFolder, "tovik-games");
  library.AddItem(nullptr, kGosFolder, ".hidden");

  TTempDir tmp;
  TCharsets charsets;
  TWarnings warnings;
  ExtractLibrary(library, tmp / "out", charsets, warnings);
  EXPECT_EQ(Listing(tmp / "out"),
            "_.hidden/\n"
            "a_b/\n"
            "a_b/_...sgf\n"
            "a_b/_.sgf\n"
            "a_b/g.sgf\n"
            "a_b/n_l.sgf\n"
            "a_b/t.sgf\n"
            "a_b/tovik-games\n"
            "a_b/tovik-games (2)/\n"
            "a_b/x (2).sgf\n"
            "a_b/x.sgf\n"
            "a_b/\xFF\xFE.sgf\n");
  // g has type 0 and comes out as a game record, so the marker lists it. The folder that wanted
  // the marker's name was renamed instead.
  EXPECT_EQ(ReadFile(tmp / "out/a_b/tovik-games"), "g\n");
  std::string all;
  for (const std::string& w : warnings)
    all += w + "\n";
  // The expected order puts both top-level renames first, then the entries inside a_b. Each rename
  // warns that repacking will not restore the name.
  EXPECT_EQ(all,
            "\"a/b\": written as \"a_b\"; packing it again will not give the same name\n"
            "\".hidden\": written as \"_.hidden\"; packing it again will not give the same name\n"
            "a_b/\"x\": written as \"x (2).sgf\"; packing it again will not give the same name\n"
            "a_b/\"\": written as \"_.sgf\"; packing it again will not give the same name\n"
            "a_b/\"..\": written as \"_...sgf\"; packing it again will not give the same name\n"
            "a_b/\"n\\x0Al\": written as \"n_l.sgf\"; packing it again will not give the same name\n"
            "a_b/\"\\xFF\\xFE\": the name is not GBK text; its bytes are used as they are\n"
            "a_b/t.sgf: record type 7 is written as a problem\n"
            "a_b/g.sgf: the reserved byte 3 is not kept\n"
            "a_b/\"odd\": an entry of kind 2 holds nothing; skipped\n"
            "a_b/\"tovik-games\": written as \"tovik-games (2)\"; packing it again will not give the same name\n");
}

TEST(Extract, TooDeepIsRefusedBeforeWriting) {
  TTOQFile library;
  TGosItem* parent = nullptr;
  // 200 levels against a limit of 128. The check runs before anything is written, so the temporary
  // folder stays empty.
  for (int i = 0; i < 200; ++i)
    parent = library.AddItem(parent, kGosFolder, "d");
  TTempDir tmp;
  TCharsets charsets;
  TWarnings warnings;
  try {
    ExtractLibrary(library, tmp / "out", charsets, warnings);
    ADD_FAILURE() << "extracted";
  } catch (const EPackError& e) {
    EXPECT_STREQ(e.what(), "the library's folders are nested 200 deep; at most 128 levels can be written as folders");
  }
  EXPECT_EQ(Listing(tmp.Path()), "");
}

TEST(List, OddEntriesDeepFoldersAndBadNames) {
  TTOQFile library;
  TGosItem* parent = nullptr;
  // 34 nested folders. Indentation grows two spaces per level up to 64 spaces, and deeper lines
  // carry "(depth N)" in front instead.
  for (int i = 0; i < 34; ++i)
    parent = library.AddItem(parent, kGosFolder, std::to_string(i));
  // Bytes that are not GBK are listed as \x escapes.
  library.AddItem(parent, kGosRecord, "\xFF\x01");
  TGosItem* r = library.AddItem(nullptr, kGosRecord, "r");
  // An unknown type and a nonzero reserved byte are both shown in the listing, and the totals
  // count such records separately.
  r->GosType = 9;
  r->Reserved = 4;
  r->SgfText.Assign("x");
  library.AddItem(nullptr, 5, "k");
  const std::string text = ListText(library);
  EXPECT_NE(text.find(std::string(64, ' ') + "32/\n" + std::string(64, ' ') + "(depth 33) 33/\n" +
                      std::string(64, ' ') + "(depth 34) \\xFF\\x01  [problem, 0 bytes]\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nr  [record type 9, 1 byte, reserved byte 4]\nk  [entry of kind 5, no content]\n"
                      "Total: 34 folders, 2 records (1 problem, 0 game records, 1 of another type), 1 byte of SGF "
                      "text, 1 entry of other kinds\n"),
            std::string::npos)
      << text;
}

TEST(Files, WriteAtomicallyReplacesOrLeavesNothing) {
  TTempDir tmp;
  // The second write replaces the first. The final listing checks that neither failure below
  // leaves a temporary file beside the target.
  WriteFileAtomically(tmp / "x.toq", "one");
  WriteFileAtomically(tmp / "x.toq", "two");
  EXPECT_EQ(ReadFile(tmp / "x.toq"), "two");
  EXPECT_THROW(WriteFileAtomically(tmp / "missing/x.toq", "three"), EPackError);
  fs::create_directories(tmp / "dir.toq");
  EXPECT_THROW(WriteFileAtomically(tmp / "dir.toq", "four"), EPackError);
  EXPECT_EQ(Listing(tmp.Path()), "dir.toq/\nx.toq\n");
}

TEST(Files, Depfile) {
  // Make syntax: the target, then each dependency on its own continued line. A space is escaped
  // with a backslash, # with a backslash, and $ is written as $$.
  EXPECT_EQ(DepfileText("out/lib.toq", {"src", "src/a b.sgf", "src/#$.sgf"}),
            "out/lib.toq: \\\n  src \\\n  src/a\\ b.sgf \\\n  src/\\#$$.sgf\n");
  struct Row {
    const char* name;
    const char* written;
  };
  const Row rows[] = {
      {"a\tb", "a\\\tb"},
      {"a\\b", "a\\b"},            // a backslash before anything else stands for itself
      {"a\\ b", "a\\\\\\ b"},   // before a blank, it is doubled
      {"a\\", "a\\"},
      {"a:b%c", "a:b%c"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DepfileText("t", {r.name}), std::string("t: \\\n  ") + r.written + "\n");
  }
  // A line break would end the rule: make would read the rest of the name as a rule of its own.
  for (const char* name : {"src/a\nb.sgf", "src/a\rb.sgf"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(DepfileText("out/lib.toq", {"src", name}), EPackError);
  }
}

// Extracting numbers same-named records by counting on, not by trying every number again for
// each; 40,000 equal names took minutes that way (see the time-out in CMakeLists.txt).
TEST(ExtractHuge, ManySameNamedRecordsAreNumberedInOnePass) {
  TTOQFile library;
  constexpr int kRecords = 40000;
  for (int i = 0; i < kRecords; ++i)
    library.AddItem(nullptr, kGosRecord, "x")->SgfText.Assign("(;)");
  library.AddItem(nullptr, kGosRecord, "x (3)")->SgfText.Assign("(;B[aa])");
  TTempDir tmp;
  TCharsets charsets;
  TWarnings warnings;
  ExtractLibrary(library, tmp / "out", charsets, warnings);
  EXPECT_EQ(ReadFile(tmp / "out/x.sgf"), "(;)");
  EXPECT_EQ(ReadFile(tmp / "out/x (3).sgf"), "(;)");
  EXPECT_EQ(ReadFile(tmp / "out/x (40000).sgf"), "(;)");
  // The record really named "x (3)" comes after the numbered ones and is numbered in turn.
  EXPECT_EQ(ReadFile(tmp / "out/x (3) (2).sgf"), "(;B[aa])");
  // The 39,999 renumbered x records and the one renamed "x (3) (2)" make 40,000 warnings.
  EXPECT_EQ(warnings.size(), static_cast<std::size_t>(kRecords));
}
