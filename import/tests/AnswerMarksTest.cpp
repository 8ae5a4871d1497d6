#include "AnswerMarks.h"
#include "SgfImport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The problem: Black to play at ba kills; bb fails. Each row marks it its own way; the import
// must put KEY on the ends of the correct lines (written here as "KEY" in Expected, one per
// correct line, in document order) and nowhere else.
struct TConventionCase {
  const char* Name;
  const char* Sgf;
  const char* Convention;
  const char* Expected;  // the record as imported, without its root
};

const TConventionCase kConventions[] = {
    {"RIGHT on the opponent's last reply", "(;AB[aa]C[Black to play, find the RIGHT move](;B[ba];W[ca]C[RIGHT])(;B[bb];W[ba]))",
     "RIGHT", "(;B[ba];W[ca]KEY[])(;B[bb];W[ba]))"},
    {"RIGHT as a suffix", "(;AB[aa](;B[ba]C[nice!RIGHT])(;B[bb]C[no]))", "RIGHT",
     "(;B[ba]C[nice!RIGHT]KEY[])(;B[bb]C[no]))"},
    {"Correct as a word, not in incorrect", "(;AB[aa](;B[ba]C[Correct])(;B[bb]C[incorrect]))", "Correct/Wrong",
     "(;B[ba]KEY[])(;B[bb]C[incorrect]))"},
    {"CORRECT with more lines", "(;AB[aa](;B[ba]C[CORRECT\nWell done.])(;B[bb]))", "Correct/Wrong",
     "(;B[ba]C[Well done.]KEY[])(;B[bb]))"},
    {"plus", "(;AB[aa](;B[ba]C[+])(;B[bb]C[-]))", "+/[OK]", "(;B[ba]KEY[])(;B[bb]C[-]))"},
    {"[OK]", "(;AB[aa](;B[ba]C[\\[OK\\] kills])(;B[bb]))", "+/[OK]", "(;B[ba]C[[OK\\] kills]KEY[])(;B[bb]))"},
    {"正解 versus 失败", "(;AB[aa]C[黑先，正解见变化](;B[ba]C[正解图])(;B[bb]C[失败，正解是A]))", "正解/失败",
     "(;B[ba]KEY[])(;B[bb]C[失败，正解是A]))"},
    {"正确 versus 错误", "(;AB[aa](;B[ba]C[正确])(;B[bb]C[错误]))", "正解/失败", "(;B[ba]KEY[])(;B[bb]C[错误]))"},
    {"Japanese 正解 versus 失敗", "(;AB[aa](;B[ba]C[正解です])(;B[bb]C[失敗]))", "正解/失败",
     "(;B[ba]C[正解です]KEY[])(;B[bb]C[失敗]))"},
    {"变化图 only: the other line is right", "(;AB[aa](;B[ba];W[ca])(;B[bb]C[变化图]))", "正解/失败",
     "(;B[ba];W[ca]KEY[])(;B[bb]C[变化图]))"},
    {"TE on a move, not the header's TE", "(;TE[Meijin]AB[aa](;B[ba]TE[1];W[ca])(;B[bb]))", "TE/GB",
     "(;B[ba]TE[1];W[ca]KEY[])(;B[bb]))"},
    {"GW when White moves first", "(;AB[aa](;W[ba]GW[1])(;W[bb]GB[1]))", "TE/GB", "(;W[ba]GW[1]KEY[])(;W[bb]GB[1]))"},
    {"BM marks the wrong move", "(;AB[aa](;B[ba](;W[ca])(;W[cb]))(;B[bb]BM[1]))", "BM/WV",
     "(;B[ba](;W[ca]KEY[])(;W[cb]KEY[]))(;B[bb]BM[1]))"},
    {"WV marks the wrong move", "(;AB[aa](;B[ba])(;B[bb]WV[]))", "BM/WV", "(;B[ba]KEY[])(;B[bb]WV[]))"},
    {"KEY inside a line moves to its end", "(;AB[aa](;B[ba]KEY[];W[ca](;B[da])(;B[db]))(;B[bb]C[RIGHT]))", "KEY",
     "(;B[ba];W[ca](;B[da]KEY[])(;B[db]KEY[]))(;B[bb]C[RIGHT]))"},
    {"unmarked stays a game record", "(;AB[aa](;B[ba])(;B[bb]))", "none", "(;B[ba])(;B[bb]))"},
};

TEST(AnswerMarks, EachConventionBecomesKey) {
  for (const TConventionCase& c : kConventions) {
    SCOPED_TRACE(c.Name);
    std::vector<TImportedRecord> records;
    const TFileReport r = ImportSgfText(c.Sgf, "p", {}, records);
    ASSERT_TRUE(r.Error.empty()) << r.Error;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(ConventionNames(r.Conventions), c.Convention);
    const std::string& sgf = records[0].Sgf;
    const std::size_t branch = sgf.find('(', 1);
    EXPECT_EQ(sgf.substr(branch == std::string::npos ? 0 : branch), c.Expected) << sgf;
    EXPECT_NE(sgf.find("CA[UTF-8]"), std::string::npos);
    EXPECT_EQ(records[0].Problem, std::string(c.Convention) != "none");
  }
}

// The first line of each problem is the answer only where the file marks nothing.
TEST(AnswerMarks, FirstLineAnswersOnlyForUnmarkedFiles) {
  TImportOptions first;
  first.FirstLineAnswers = true;
  std::vector<TImportedRecord> records;
  TFileReport r = ImportSgfText("(;AB[aa](;B[ba];W[ca](;B[da])(;B[db]))(;B[bb]))", "p", first, records);
  EXPECT_TRUE(r.FirstLine);
  EXPECT_EQ(records.at(0).Sgf, "(;AB[aa]CA[UTF-8](;B[ba];W[ca](;B[da]KEY[])(;B[db]))(;B[bb]))");
  records.clear();
  r = ImportSgfText("(;AB[aa](;B[ba])(;B[bb]C[RIGHT]))", "p", first, records);
  EXPECT_FALSE(r.FirstLine);
  EXPECT_EQ(records.at(0).Sgf, "(;AB[aa]CA[UTF-8](;B[ba])(;B[bb]KEY[]))");
}

// Guards against the program's own point-marking problems coming back from an import as game
// records, or with a KEY put on their marks.
TEST(AnswerMarks, PointMarkingProblemsStayProblemsAsTheyAre) {
  for (const bool firstLine : {false, true}) {
    SCOPED_TRACE(firstLine);
    TImportOptions options;
    options.FirstLineAnswers = firstLine;
    std::vector<TImportedRecord> records;
    const TFileReport r = ImportSgfText("(;SZ[19]MTP[]AB[cc]AW[dd];TR[dc][cd][ed][de])", "marks", options, records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].Problem);
    EXPECT_EQ(records[0].Sgf, "(;SZ[19]MTP[]AB[cc]AW[dd]CA[UTF-8];TR[dc][cd][ed][de])");
    EXPECT_TRUE(r.NoCorrectLine.empty());
  }
}

// A problem of a marked file without any correct line is listed by name.
TEST(AnswerMarks, ListsProblemsWithoutACorrectLine) {
  std::vector<TImportedRecord> records;
  const TFileReport r = ImportSgfText("(;AB[aa];B[ba]C[RIGHT])(;AB[aa];B[bb]C[no])", "set", {}, records);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Name, "set 1");
  EXPECT_EQ(records[1].Name, "set 2");
  EXPECT_EQ(r.CorrectLines, 1);
  EXPECT_EQ(r.NoCorrectLine, std::vector<std::string>{"set 2"});
}

}  // namespace
