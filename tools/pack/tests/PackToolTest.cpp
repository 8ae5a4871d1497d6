// The tovik-pack program as a user runs it, and a 300-problem library read back by the
// program's own reader and kernel.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "PackTestUtil.h"
#include "TOQWriter.h"

#include <gtest/gtest.h>

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// The run must exit with status 0 and include each phrase somewhere in the help text; the wording
// around them is free.
TEST(Tool, HelpExplainsEverything) {
  const TRun run = RunTool({"--help"});
  EXPECT_EQ(run.Status, 0);
  for (const char* part : {"tovik-pack DIR -o FILE.toq", "--list FILE.toq", "--extract FILE.toq DIR", "tovik-games",
                           "natural", "GBK", "CA", "--depfile", "same bytes"})
    EXPECT_TRUE(Contains(run.Output, part)) << part;
}

TEST(Tool, WrongUsage) {
  struct Row {
    std::initializer_list<std::string> args;
    const char* message;
  };
  const Row rows[] = {
      {{}, "no folder to pack given"},
      {{"dir"}, "no output file given"},
      {{"a", "b", "-o", "x.toq"}, "give exactly one folder"},
      {{"dir", "-o"}, "-o needs a file name"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--list"}, "--list takes exactly one library file"},
      {{"--extract", "x.toq"}, "--extract takes a library file and a folder"},
      {{"--list", "--extract", "x"}, "only one of --list and --extract"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    const TRun run = RunTool(r.args);
    // Usage errors exit with 2, unlike the failures during work in ClearErrors, which exit with 1.
    // Each usage error also points to --help.
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(Contains(run.Output, r.message)) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "Try 'tovik-pack --help'")) << run.Output;
  }
}

TEST(Tool, PackListExtractPack) {
  TTempDir tmp;
  WriteFile(tmp / "src/习题训练/入门/1.sgf", "(;GM[1]C[黑先活];B[aa])");
  WriteFile(tmp / "src/习题训练/入门/2.sgf", "(;GM[1]C[白先];W[bb])");
  WriteFile(tmp / "src/习题训练/对局/tovik-games", "");
  WriteFile(tmp / "src/习题训练/对局/名局.sgf", "(;PB[甲]PW[乙];B[pd])");
  const fs::path toq = tmp / "lib.toq";

  // -v asks for the one-line summary checked below.
  TRun run = RunTool({(tmp / "src").string(), "-o", toq.string(), "--depfile", (tmp / "lib.d").string(), "-v"});
  ASSERT_EQ(run.Status, 0) << run.Output;
  EXPECT_EQ(run.Output, "Packed 3 folders and 3 records (2 problems, 1 game records) into " + toq.string() + " (" +
                            std::to_string(fs::file_size(toq)) + " bytes)\n");
  // The depfile lists the source folder, then each folder followed by its contents in the
  // library's order (对局 before 入门), with the marker file included. Building the expected text with
  // DepfileText keeps escaping out of this check.
  EXPECT_EQ(ReadFile(tmp / "lib.d"), DepfileText(toq, {tmp / "src", tmp / "src/习题训练", tmp / "src/习题训练/对局",
                                                       tmp / "src/习题训练/对局/tovik-games",
                                                       tmp / "src/习题训练/对局/名局.sgf", tmp / "src/习题训练/入门",
                                                       tmp / "src/习题训练/入门/1.sgf", tmp / "src/习题训练/入门/2.sgf"}));

  run = RunTool({"--list", toq.string()});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Output,
            "习题训练/\n"
            "  对局/\n"
            "    名局  [game record, 31 bytes]\n"
            "  入门/\n"
            "    1  [problem, 33 bytes]\n"
            "    2  [problem, 31 bytes]\n"
            "Total: 3 folders, 3 records (2 problems, 1 game record), 95 bytes of SGF text\n");

  run = RunTool({"--extract", toq.string(), (tmp / "out").string()});
  ASSERT_EQ(run.Status, 0) << run.Output;
  EXPECT_EQ(run.Output, "");
  // --output=FILE is the long form of -o. Repacking the extracted tree must give the same file
  // byte for byte.
  run = RunTool({(tmp / "out").string(), "--output=" + (tmp / "again.toq").string()});
  ASSERT_EQ(run.Status, 0) << run.Output;
  EXPECT_EQ(ReadFile(tmp / "again.toq"), ReadFile(toq));
  // Packing over an existing file replaces it and leaves no temporary file.
  run = RunTool({(tmp / "out").string(), "-o", toq.string()});
  ASSERT_EQ(run.Status, 0) << run.Output;
  EXPECT_EQ(ReadFile(tmp / "again.toq"), ReadFile(toq));
  // No name in the folder may contain "tmp"; this is how a left-over temporary file would show.
  for (const auto& e : fs::directory_iterator(tmp.Path()))
    EXPECT_FALSE(Contains(e.path().filename().string(), "tmp")) << e.path();
}

TEST(Tool, ClearErrors) {
  TTempDir tmp;
  // An unreadable library file.
  TRun run = RunTool({"--list", (tmp / "none.toq").string()});
  EXPECT_EQ(run.Status, 1);
  // Failures during work exit with 1 and print one line that starts with "tovik-pack:" and names
  // the path.
  EXPECT_EQ(run.Output, "tovik-pack: cannot read " + (tmp / "none.toq").string() + ": No such file or directory\n");

  // A bad library file: the error and where.
  WriteFile(tmp / "cut.toq", std::string("TOQ\0\1\0\0\0\0\1A\5\0\0\0", 15));
  run = RunTool({"--list", (tmp / "cut.toq").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output, "tovik-pack: " + (tmp / "cut.toq").string() +
                            ": File format error at byte 11: a list of 5 entries needs at least 10 bytes, but 0 remain\n");
  WriteFile(tmp / "zip.toq", "PK\3\4");
  run = RunTool({"--extract", (tmp / "zip.toq").string(), (tmp / "x").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(Contains(run.Output, "zip.toq: File format error at byte 0: the file does not begin with the magic"))
      << run.Output;
  // A bad library stops --extract before it creates the target folder.
  EXPECT_FALSE(fs::exists(tmp / "x"));

  // An output that cannot be written.
  WriteFile(tmp / "src/a.sgf", "(;)");
  run = RunTool({(tmp / "src").string(), "-o", (tmp / "no/such/lib.toq").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output, "tovik-pack: cannot write " + (tmp / "no/such/lib.toq").string() + ": No such file or directory\n");
  // The output path is a folder, so writing to it is refused.
  run = RunTool({(tmp / "src").string(), "-o", (tmp / "src").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(Contains(run.Output, "it is a folder")) << run.Output;

  // A text that has no GBK form: named, and the old output stays as it was.
  WriteFile(tmp / "old.toq", "old");
  WriteFile(tmp / "src/b.sgf", "(;C[ok]\n;C[😀])");
  run = RunTool({(tmp / "src").string(), "-o", (tmp / "old.toq").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output, "tovik-pack: " + (tmp / "src/b.sgf").string() +
                            ": line 2: the character U+1F600 '😀' cannot be represented in GBK\n");
  // The failed pack leaves the existing output untouched.
  EXPECT_EQ(ReadFile(tmp / "old.toq"), "old");

  // Extracting into a folder that holds something.
  WriteFile(tmp / "src/b.sgf", "(;)");
  ASSERT_EQ(RunTool({(tmp / "src").string(), "-o", (tmp / "ok.toq").string()}).Status, 0);
  run = RunTool({"--extract", (tmp / "ok.toq").string(), (tmp / "src").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(Contains(run.Output, "already exists and is not an empty folder")) << run.Output;

  // A name that no dependency file can hold stops the tool before it writes anything.
  WriteFile(tmp / "nl/a\nb.sgf", "(;)");
  // The name is refused before either file is written, so neither nl.toq nor nl.d exists
  // afterwards. The line break in the name is shown as \x0A.
  run = RunTool({(tmp / "nl").string(), "-o", (tmp / "nl.toq").string(), "--depfile", (tmp / "nl.d").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(Contains(run.Output, "a\\x0Ab.sgf\": a name with a line break cannot be listed")) << run.Output;
  EXPECT_FALSE(fs::exists(tmp / "nl.toq"));
  EXPECT_FALSE(fs::exists(tmp / "nl.d"));
}

// The trainer's way with a library of 300 problems: the reader loads the packed file, and every
// record loads into the kernel with its Chinese text intact.
TEST(Tool, ThreeHundredProblemsLoadInTheProgramsReader) {
  TTempDir tmp;
  // Named so that pinyin order is the wanted order: 初级 (chu), 入门 (ru), 中级 (zhong).
  const char* folders[] = {"初级", "入门", "中级"};
  // The full-width punctuation in the comment needs a GBK form too, and f and i make every comment
  // different.
  auto comment = [](int f, int i) { return "第" + std::to_string(i) + "题，黑先活（" + std::to_string(f) + "）"; };
  for (int f = 0; f < 3; ++f)
    for (int i = 1; i <= 100; ++i) {
      // Moves the first black setup stone across columns a to s so that the records differ.
      const char col = static_cast<char>('a' + i % 19);
      const std::string sgf = "(;GM[1]FF[4]SZ[19]CA[UTF-8]AB[" + std::string{col, 'a'} + "][cc]AW[dd]\nC[" +
                              comment(f, i) + "]\n(;B[ee];W[ff]C[正解]KEY[])(;B[gg];W[hh]C[失败]))\n";
      WriteFile(tmp / "src/习题训练" / folders[f] / (std::to_string(i) + ".sgf"), sgf);
    }
  const TRun run = RunTool({(tmp / "src").string(), "-o", (tmp / "lib.toq").string()});
  ASSERT_EQ(run.Status, 0) << run.Output;

  TTOQFile library;
  TMemoryStream stream(ReadFile(tmp / "lib.toq"));
  library.LoadFromStream(stream);
  // The library holds exactly one top folder, 习题训练, with its name in GBK.
  ASSERT_NE(library.First, nullptr);
  EXPECT_EQ(library.First->Name, Gbk("习题训练"));
  EXPECT_EQ(library.First->Next, nullptr);

  TGoKernel kernel;
  int records = 0;
  int f = 0;
  // f advances in step with folders[], so the loop also checks that the folders come in the order
  // of that array.
  for (TGosItem* folder = library.First->FirstChild; folder != nullptr; folder = folder->Next, ++f) {
    EXPECT_EQ(folder->Name, Gbk(folders[f]));
    int i = 0;
    for (TGosItem* r = folder->FirstChild; r != nullptr; r = r->Next) {
      ++i;
      ++records;
      SCOPED_TRACE(std::string(folders[f]) + "/" + std::to_string(i));
      // Natural order puts 1 to 100 in counting order, so each record's name equals its position.
      EXPECT_EQ(r->Name, std::to_string(i));
      EXPECT_EQ(r->GosType, kGosProblem);
      EXPECT_EQ(r->Reserved, 0);
      // LoadRecord parses the stored text into the kernel, and the checks after it read properties
      // of the root.
      library.LoadRecord(r, kernel);
      EXPECT_EQ(CheckKernelTree(kernel), "");
      // The source texts declared CA[UTF-8]. Packing converted them, so the root now says gb2312
      // and the comment is GBK.
      EXPECT_EQ(GetPropText(kernel.Root, "CA"), "gb2312");
      EXPECT_EQ(GetPropText(kernel.Root, "C"), Gbk(comment(f, i)));
      EXPECT_EQ(kernel.FirstColour, kBlack);
      bool wrongOpen = false;
      // Only the first variation carries KEY[], so exactly one key leaf is counted.
      EXPECT_EQ(kernel.CountKeyLeaves(kernel.Root, wrongOpen), 1);
    }
    EXPECT_EQ(i, 100);
  }
  EXPECT_EQ(f, 3);
  EXPECT_EQ(records, 300);
}
