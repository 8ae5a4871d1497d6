// Answering problems by pressing the board: the computer's answers with their pauses, the user
// playing both sides, point marking, and what a result shows and sounds.
#include "PracticeFixture.h"

#include <QAction>

namespace {

const QString kLife = QStringLiteral("死活");

struct TStep {
  const char* Point;
  std::vector<int> Pauses;  // the pauses this press makes, in order
  const char* MoveAfter;    // the move shown when the press has been handled
};

}  // namespace

TEST_F(PracticeTest, ComputerAnswersFromTheRecord) {
  struct Row {
    const char* Name;
    int Row;
    std::vector<TStep> Steps;
    QString Result;
    QString Memo;
    std::vector<QString> Pictures;
  };
  const Row rows[] = {
      // Two defences: after the first correct end the computer shows the position the second
      // one is played in, then plays it; only when none is left is the problem solved.
      {"two defences", 0,
       {{"cc", {600}, "dc"}, {"cd", {600, 500, 600}, "cd"}, {"dc", {600, 1000}, "dc"}},
       QStringLiteral("答对"), QStringLiteral("正解"), {QStringLiteral("success")}},
      {"a wrong move the record refutes", 1, {{"dd", {600, 600, 1000}, "dc"}},
       QStringLiteral("答错"), QStringLiteral("失败"), {QStringLiteral("failure")}},
      // The computer's answer ends a correct line itself: its next defence follows at once.
      {"an answer that ends a line", 2, {{"cc", {600, 1100, 600}, "cd"}, {"dc", {600, 1000}, "dc"}},
       QStringLiteral("答对"), QStringLiteral("正解"), {QStringLiteral("success")}},
      {"a comment at the end stays", 3, {{"cc", {600}, "dc"}, {"cd", {600, 1000}, "cd"}},
       QStringLiteral("答对"), QStringLiteral("Well done"), {QStringLiteral("success")}},
      {"white to play", 4, {{"cc", {600}, "dc"}, {"cd", {600, 1000}, "cd"}},
       QStringLiteral("答对"), QStringLiteral("正解"), {QStringLiteral("success")}},
      // Off the record the move is simply added; only the first one is reported.
      {"moves off the record", 0, {{"gg", {1000}, "gg"}, {"hh", {}, "hh"}},
       QStringLiteral("答错"), QString(), {QStringLiteral("failure")}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Open(kLife, r.Row);
    for (const TStep& s : r.Steps) {
      SCOPED_TRACE(s.Point);
      Pauses.clear();
      Click(s.Point);
      EXPECT_EQ(Pauses, s.Pauses);
      EXPECT_EQ(CurrentMove(), s.MoveAfter);
    }
    EXPECT_EQ(RowResult(), r.Result);
    EXPECT_EQ(Practice().CurrentGos->Result, r.Result == QStringLiteral("答对") ? kResultRight : kResultWrong);
    EXPECT_TRUE(Practice().AnswerDone);
    EXPECT_EQ(Memo(), r.Memo);
    EXPECT_EQ(Pictures, r.Pictures);
    // One result sound, of the outcome, after the move sound of the press that decided it.
    const auto result = std::find_if(Sounds.begin(), Sounds.end(), [](const QString& s) { return s != u"move"; });
    ASSERT_NE(result, Sounds.end());
    const QString prefix = r.Pictures[0] + QStringLiteral("_0");
    EXPECT_TRUE(result->startsWith(prefix)) << result->toStdString();
    EXPECT_NE(result, Sounds.begin());
    EXPECT_EQ(std::count_if(Sounds.begin(), Sounds.end(), [](const QString& s) { return s != u"move"; }), 1);
  }
}

TEST_F(PracticeTest, SideToMoveFollowsTheRecord) {
  Open(kLife, 4);
  EXPECT_EQ(Memo(), QStringLiteral("白先"));
  EXPECT_EQ(Kernel().ToPlay, kWhite);
  // After the computer's white answer the record's next move is white's again.
  Open(kLife, 7);
  Click("cc");
  EXPECT_EQ(CurrentMove(), "dc");
  EXPECT_EQ(Kernel().ToPlay, kWhite);
  EXPECT_EQ(CursorOver("gg"), 2);
  Click("cd");
  EXPECT_EQ(ColourAt("cd"), kWhite);
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
}

TEST_F(PracticeTest, PressesThatDoNothing) {
  Open(kLife, 0);
  TGoNode* start = Kernel().Current;
  Click("ee");                       // a stone stands there
  Click("dd", Qt::MiddleButton);     // the middle button
  QTest::mouseClick(Form->Image, Qt::LeftButton, {}, QPoint(2, 2));  // beside the board
  EXPECT_EQ(Kernel().Current, start);
  EXPECT_TRUE(Pauses.empty());
  EXPECT_EQ(RowResult(), QString());
}

TEST_F(PracticeTest, ResultSoundFollowsTheSetting) {
  for (const bool sound : {false, true}) {
    SCOPED_TRACE(sound);
    Form->Setup_SoundResult->setChecked(sound);
    Open(kLife, 1);
    Click("dd");
    EXPECT_EQ(Pictures, std::vector<QString>{QStringLiteral("failure")});
    const bool played = std::any_of(Sounds.begin(), Sounds.end(), [](const QString& s) {
      return s == u"failure_01" || s == u"failure_02" || s == u"failure_03";
    });
    EXPECT_EQ(played, sound);
  }
}

TEST_F(PracticeTest, UserPlaysBothSides) {
  Form->Setup_AutoAnswer->setChecked(false);
  // A wrong move and its refutation are added and followed, and never reported.
  Open(kLife, 1);
  Click("dd");
  Click("dc");
  EXPECT_EQ(CurrentMove(), "dc");
  EXPECT_EQ(Kernel().Current->Next, nullptr);
  Click("gg");
  EXPECT_EQ(CurrentMove(), "gg");
  EXPECT_EQ(RowResult(), QString());
  EXPECT_FALSE(Practice().AnswerDone);
  EXPECT_TRUE(Pauses.empty());
  // Both colours played by hand up to the correct end.
  Open(kLife, 0);
  Click("cc");
  EXPECT_EQ(CurrentMove(), "cc");  // the computer stays silent
  Click("cd");
  Click("dc");
  EXPECT_EQ(CurrentMove(), "dc");
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  EXPECT_EQ(Pauses, std::vector<int>{1000});
  EXPECT_TRUE(Practice().InputLocked());
}

TEST_F(PracticeTest, PointMarking) {
  struct Row {
    const char* Point;
    std::uint8_t Mark;  // on the point afterwards
    QString Result;
    std::vector<int> Pauses;
  };
  const Row rows[] = {
      {"dc", kMarkTriangle, QString(), {}},
      {"dc", kMarkTriangle, QString(), {}},  // found before: nothing happens
      {"ee", kMarkNone, QStringLiteral("答错"), {1000}},
      {"cd", kMarkTriangle, QStringLiteral("答错"), {}},
      {"ed", kMarkTriangle, QStringLiteral("答错"), {}},
      {"de", kMarkTriangle, QStringLiteral("答对"), {1000}},  // the last point solves it
      {"ff", kMarkNone, QStringLiteral("答对"), {}},           // all found: presses do nothing
  };
  Open(kLife, 5);
  EXPECT_EQ(CursorOver("gg"), 8);  // the answer is marked with triangles
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Point);
    Pauses.clear();
    Click(r.Point);
    const TGoPos pos = StrToPos(r.Point);
    EXPECT_EQ(Kernel().GetCell(PosCol(pos), PosRow(pos)).Mark, r.Mark);
    EXPECT_EQ(RowResult(), r.Result);
    EXPECT_EQ(Pauses, r.Pauses);
  }
  EXPECT_EQ(Memo(), QStringLiteral("正解"));
}

TEST_F(PracticeTest, PointMarkingWithStones) {
  Open(kLife, 6);
  EXPECT_EQ(CursorOver("gg"), 1);
  Click("ba");  // a white stone
  Click("aa");  // black would have no liberty there
  EXPECT_EQ(ColourAt("aa"), kEmpty);
  EXPECT_EQ(RowResult(), QString());
  Click("bb");
  EXPECT_EQ(ColourAt("bb"), kBlack);
  EXPECT_EQ(Sounds, std::vector<QString>{QStringLiteral("move")});
  Click("cc");
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
}

TEST_F(PracticeTest, CursorTellsWhatAPressWouldDo) {
  Open(kLife, 0);
  EXPECT_EQ(CursorOver("dd"), 1);  // black to play
  EXPECT_EQ(CursorOver("ee"), 9);  // a stone
  Click("cc");
  EXPECT_EQ(CursorOver("dd"), 1);  // black again after the computer's answer
  MoveMouse(QPoint(1, 1));
  EXPECT_EQ(Practice().CursorNumber(), 0);
  Open(kLife, 4);
  EXPECT_EQ(CursorOver("dd"), 2);
}
