/*
 * Drives ImportSgfPaths over real folders written to a temporary directory and checks three
 * things: the library's shape through Outline, the report text in both languages, cancellation,
 * and a round trip through the packing tool. MakeCollection lays out one collection for all these
 * tests, so its numbers show up in several expectations.
 */
#include "ImportCharset.h"
#include "SgfImport.h"
#include "TOQWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TTemp {
public:
  // The name carries the process id, so concurrent test runs do not share a folder. remove_all
  // first clears whatever an earlier process with the same id left behind.
  TTemp() : Path(fs::temp_directory_path() / ("tovik-import-" + std::to_string(::getpid()))) {
    fs::remove_all(Path);
    fs::create_directories(Path);
  }
  ~TTemp() { fs::remove_all(Path); }
  fs::path Path;
};

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // Binary mode keeps the bytes exactly as given. The temporary stream closes, and so flushes, at
  // the end of the statement.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Gb(std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(ConvertFromUtf8(utf8, "GB18030", out));
  return out;
}

// Each record as "folder/name: KEY-count type", in library order; names as stored (GB18030).
std::string Outline(const TTOQFile& library) {
  std::string out;
  std::vector<std::string> path;
  ForEachGosItem(library.First, [&](const TGosItem& e, int depth) {
    // Resizing to the depth drops the folders the walk has left, so each name carries only its
    // current ancestors.
    path.resize(static_cast<std::size_t>(depth));
    std::string name;
    for (const std::string& p : path)
      name += p + "/";
    const std::string& shown = e.Name;
    if (e.Kind == kGosFolder) {
      path.push_back(shown);
      return;
    }
    const std::string_view sgf = e.SgfText.Bytes();
    std::size_t keys = 0;
    // Searching from at + 1 counts every occurrence of "KEY[", even back-to-back ones.
    for (std::size_t at = sgf.find("KEY["); at != std::string_view::npos; at = sgf.find("KEY[", at + 1))
      ++keys;
    out += name + shown + ": " + std::to_string(keys) + (e.GosType == kGosProblem ? " problem\n" : " game\n");
  });
  return out;
}

void MakeCollection(const fs::path& dir) {
  Write(dir / "基础" / "2.sgf", Gb("(;GM[1]C[黑先活](;B[ba]C[正解])(;B[bb]C[失败]))"));
  Write(dir / "基础" / "10.sgf", "(;AB[aa](;B[ba]C[RIGHT])(;B[bb]))(;AB[aa];B[cc]C[Wrong])");
  // The length is given explicitly because the text starts with a zero byte: built from the bare
  // literal, the string would be empty.
  Write(dir / "基础" / "broken.sgf", std::string("\x00\x01\x02garbage", 10));
  Write(dir / "games" / "game.SGF", "(;B[aa];W[bb])");
  Write(dir / "images" / "cover.png", "PNG");
  Write(dir / "top.sgf", "(;AB[aa](;B[ba]TE[1])(;B[bb]))");
}

TEST(ImportFolder, KeepsFoldersAndSkipsOneBrokenFile) {
  TTemp temp;
  MakeCollection(temp.Path / "col");
  // Taken before the import so the file's bytes can be compared afterwards.
  const std::string before = Gb("(;GM[1]C[黑先活](;B[ba]C[正解])(;B[bb]C[失败]))");
  TTOQFile library;
  TImportReport report;
  ASSERT_TRUE(ImportSgfPaths({temp.Path / "col"}, library, report));
  // Folders first, natural order ("2" before "10"), the folder without SGF files left out.
  EXPECT_EQ(Outline(library), Gb("games/game: 0 game\n"
                                 "基础/2: 1 problem\n"
                                 "基础/10 1: 1 problem\n"
                                 "基础/10 2: 0 problem\n"
                                 "top: 1 problem\n"));
  const std::string text = ReportText(report);
  SCOPED_TRACE(text);
  EXPECT_NE(text.find("基础/2.sgf\n  encoding: GB18030 (guessed, confidence "), std::string::npos);
  EXPECT_NE(text.find("  convention: 正解/失败\n  records: 1 (1 problems, 0 game records), correct lines: 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("基础/10.sgf\n  encoding: ASCII\n  convention: RIGHT, Correct/Wrong\n"), std::string::npos);
  EXPECT_NE(text.find("  problems with no correct line: 10 2\n"), std::string::npos);
  EXPECT_NE(text.find("基础/broken.sgf\n  not imported: binary data, not SGF text (line 1)\n"), std::string::npos);
  // 5 files, since cover.png is not counted. 1 not imported (broken.sgf). 5 records: 1 from 2.sgf,
  // 2 from 10.sgf, 1 game, 1 from top. 3 correct lines: 2.sgf, the first tree of 10.sgf, and top.
  EXPECT_NE(text.find("Total: 5 files, 1 not imported, 5 records, 3 correct lines\n"), std::string::npos);
  // The sources are only read.
  std::ifstream in(temp.Path / "col" / "基础" / "2.sgf", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

// Both languages come from one walk over the same report: each row is one fact of the
// collection, worded in English and in Chinese, and each language's text holds its own words.
TEST(ImportFolder, ReportReadsTheSameInEnglishAndChinese) {
  TTemp temp;
  const fs::path dir = temp.Path / "col";
  MakeCollection(dir);
  // The literal is UTF-8 but labelled GB2312, so the bytes overrule the label.
  Write(dir / "lies.sgf", "(;GM[1]CA[GB2312]C[黑先活。这道题考察眼位的做法，注意白棋的反击，不要贪吃子，先做眼再说。]"
                          "(;B[ba]C[正解])(;B[bb]))");
  Write(dir / "cut.sgf", "(;GM[1]\nC[cut](;B[ba]C[RIGHT])\n(;B[bb]");
  Write(dir / "prose.sgf", "no game here");
  Write(dir / "undecodable.sgf", "\xEF\xBB\xBF(;C[ok\n\xFF\xFF\xFF];B[aa]C[RIGHT])");
  TTOQFile library;
  TImportReport report;
  ASSERT_TRUE(ImportSgfPaths({dir}, library, report));
  const std::string english = ReportText(report);
  const std::string chinese = ReportText(report, TReportLanguage::Chinese);
  SCOPED_TRACE(english + "\n" + chinese);
  const struct {
    const char* English;
    const char* Chinese;
  } rows[] = {
      {"基础/2.sgf\n  encoding: GB18030 (guessed, confidence ", "基础/2.sgf\n  编码：GB18030（推测，可信度 "},
      {"  convention: 正解/失败\n  records: 1 (1 problems, 0 game records), correct lines: 1\n",
       "  约定：正解/失败\n  棋谱数：1（题目 1 个，对局 0 个），正解数：1\n"},
      {"games/game.SGF\n  encoding: ASCII\n  convention: none\n  records: 1 (0 problems, 1 game records)",
       "games/game.SGF\n  编码：ASCII\n  约定：无标记\n  棋谱数：1（题目 0 个，对局 1 个）"},
      {"  problems with no correct line: 10 2\n", "  无正解的题目：10 2\n"},
      {"基础/broken.sgf\n  not imported: binary data, not SGF text (line 1)\n",
       "基础/broken.sgf\n  未导入：二进制数据，不是SGF文本（第 1 行）\n"},
      {"lies.sgf\n  encoding: UTF-8 (valid UTF-8); CA[GB2312] overruled by the bytes\n",
       "lies.sgf\n  编码：UTF-8（有效UTF-8）；文件声明的CA[GB2312]与内容不符，已按内容处理\n"},
      {"  note: the text ends inside the game tree opened at line 1; read as far as it goes\n",
       "  注：文本在第 1 行开始的棋谱中途结束，已读入现有部分\n"},
      {"prose.sgf\n  not imported: no SGF game tree: the text holds no \"(\" (line 1)\n",
       "prose.sgf\n  未导入：没有SGF棋谱：文本中没有“(”（第 1 行）\n"},
      {"undecodable.sgf\n  encoding: UTF-8 (byte order mark)\n", "undecodable.sgf\n  编码：UTF-8（字节序标记）\n"},
      {"  note: 3 bytes could not be decoded and show as \xEF\xBF\xBD (the first at line 2)\n",
       "  注：3 个字节无法解码，显示为\xEF\xBF\xBD（第一个在第 2 行）\n"},
      {"Total: 9 files, 2 not imported, ", "合计：文件 9 个，未导入 2 个，棋谱 "},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.English);
    EXPECT_NE(english.find(r.English), std::string::npos);
    EXPECT_NE(chinese.find(r.Chinese), std::string::npos);
  }
  // Guards against English wording leaking into the Chinese text.
  for (const char* word : {"encoding", "convention", "records", "not imported", "note:", "Total"})
    EXPECT_EQ(chinese.find(word), std::string::npos) << word;
}

TEST(ImportFolder, CancelLeavesTheLibraryAsItWas) {
  TTemp temp;
  MakeCollection(temp.Path / "col");
  TTOQFile library;
  TImportReport report;
  TImportOptions options;
  // Answers false once two files are done, so the import stops midway and must leave the library
  // empty.
  options.Progress = [](std::size_t done, std::size_t) { return done < 2; };
  EXPECT_FALSE(ImportSgfPaths({temp.Path / "col"}, library, report, options));
  EXPECT_TRUE(report.Cancelled);
  EXPECT_EQ(library.First, nullptr);
}

// Import, pack, extract and import again: the answers must come out the same.
TEST(ImportFolder, RoundTripThroughThePackingToolKeepsTheAnswers) {
  TTemp temp;
  MakeCollection(temp.Path / "col");
  TTOQFile first;
  TImportReport report;
  ASSERT_TRUE(ImportSgfPaths({temp.Path / "col"}, first, report));
  const fs::path toq = temp.Path / "a.toq";
  // The tool's path comes from the build as a macro. std::system returning 0 is taken as success.
  const std::string tool = TOVIK_PACK_EXE;
  ASSERT_EQ(std::system((tool + " --import '" + (temp.Path / "col").string() + "' -o '" + toq.string() +
                         "' --report '" + (temp.Path / "report.txt").string() + "'").c_str()),
            0);
  TTOQFile packed;
  std::ifstream in(toq, std::ios::binary);
  TMemoryStream stream(std::string(std::istreambuf_iterator<char>(in), {}));
  packed.LoadFromStream(stream);
  // Both libraries are written out, and the comparison requires that the tool's import produce a
  // byte-identical library.
  EXPECT_EQ(WriteTOQ(packed), WriteTOQ(first));
  ASSERT_EQ(std::system((tool + " --extract '" + toq.string() + "' '" + (temp.Path / "out").string() + "'").c_str()), 0);
  TTOQFile second;
  TImportReport again;
  ASSERT_TRUE(ImportSgfPaths({temp.Path / "out"}, second, again));
  // Game records come back unmarked, so they stay games; every problem keeps its KEYs.
  EXPECT_EQ(Outline(second), Outline(first));
}

}  // namespace
