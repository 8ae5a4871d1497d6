// The board position — placing stones, captures, the suicide test, passes, setup.
#include "TestCheck.h"

#include <gtest/gtest.h>

namespace {

// Loads a record and shows the end of its main line.
void LoadTail(TGoKernel& k, std::string_view sgf) {
  Load(k, sgf);
  k.GoToTail();
}

}  // namespace

// Records replayed to their last node: captures, own stones without liberties, passes, setup.
TEST(Position, RecordsReplayedToTheirEnd) {
  struct Row {
    const char* name;
    const char* sgf;
    const char* board;
    const char* numbers;
    int moveNo;
    std::uint8_t toPlay;
  };
  const Row rows[] = {
      {"a corner stone captured", "(;SZ[5]AW[aa];B[ba];B[ab])", R"(
        .X...
        X....
        .....
        .....
        .....)",
       "ba=1 ab=2", 3, kWhite},
      {"two separate groups in atari go at once", "(;SZ[5]AW[ba][ca][ab]AB[da][bb][cb][ac];B[aa])", R"(
        X..X.
        .XX..
        X....
        .....
        .....)",
       "aa=1", 2, kWhite},
      {"filling its own last liberty, the stone stays", "(;SZ[5]AW[ba][ab];B[aa])", R"(
        XO...
        O....
        .....
        .....
        .....)",
       "aa=1", 2, kWhite},
      {"a big group is captured, its numbers go", "(;SZ[5];B[ba];W[aa];B[bb];W[ab];B[ac])", R"(
        .X...
        .X...
        X....
        .....
        .....)",
       "ba=1 bb=3 ac=5", 6, kWhite},
      {"own stones never go, even when the mover's group has no liberty",
       "(;SZ[5]AB[ab]AW[ba][bb][ac];B[aa])", R"(
        XO...
        XO...
        O....
        .....
        .....)",
       "aa=1", 2, kWhite},
      {"a move onto a stone replaces it", "(;SZ[5];W[aa];B[aa])", R"(
        X....
        .....
        .....
        .....
        .....)",
       "aa=2", 3, kWhite},
      {"setup never captures", "(;SZ[5]AW[aa];AB[ba][ab])", R"(
        OX...
        X....
        .....
        .....
        .....)",
       "", 1, kBlack},
      {"AB on a white stone turns it black without number; AE empties; AB[zz] is ignored",
       "(;SZ[5];B[ba];W[aa];AB[aa][zz]AE[ba])", R"(
        X....
        .....
        .....
        .....
        .....)",
       "", 3, kBlack},
      {"an empty B is a pass", "(;SZ[19];B[])", "", "", 2, kWhite},
      {"B[tt] on 19 x 19 is a pass", "(;SZ[19];B[tt])", "", "", 2, kWhite},
      {"a point past a small board is a pass", "(;SZ[5];B[ff];W[aa])", R"(
        O....
        .....
        .....
        .....
        .....)",
       "aa=2", 3, kBlack},
      {"a capital letter point is a pass", "(;SZ[5];B[AA])", "", "", 2, kWhite},
      {"several values of one B are several moves", "(;SZ[5];B[aa][bb][cc])", R"(
        X....
        .X...
        ..X..
        .....
        .....)",
       "aa=1 bb=2 cc=3", 4, kWhite},
      {"ko: the capture, then the immediate retake",
       "(;SZ[5]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb];W[bb])", R"(
        .XO..
        XO.O.
        .XO..
        .....
        .....)",
       "bb=2", 3, kBlack},
      {"a 2 x 2 board", "(;SZ[2]AW[aa];B[ba];B[ab])", R"(
        .X
        X.)",
       "ba=1 ab=2", 3, kWhite},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    LoadTail(k, r.sgf);
    EXPECT_TREE_OK(k);
    if (*r.board != '\0') {
      EXPECT_EQ(Diagram(k), Squeeze(r.board) + "\n");
    } else {
      EXPECT_EQ(Diagram(k).find_first_not_of(".\n"), std::string::npos) << Diagram(k);
    }
    EXPECT_EQ(Numbers(k), r.numbers);
    EXPECT_EQ(k.MoveNo, r.moveNo);
    EXPECT_EQ(k.ToPlay, r.toPlay);
  }
}

TEST(Position, CaptureClearsColourNumberAndMark) {
  TGoKernel k(19);
  k.PlaceStone(P("aa"), kWhite, false);
  k.Board[0][0].Mark = kMarkCircle;
  EXPECT_EQ(k.MoveNo, 1);
  k.PlaceStone(P("ba"), kBlack, true);
  EXPECT_EQ(k.GetCell(0, 0).Colour, kWhite);
  k.PlaceStone(P("ab"), kBlack, true);
  EXPECT_EQ(k.GetCell(0, 0), TGoCell{});
  EXPECT_EQ(k.MoveNo, 3);
  EXPECT_EQ((k.GetCell(1, 0)), (TGoCell{kBlack, 1, kMarkNone}));
  EXPECT_EQ((k.GetCell(0, 1)), (TGoCell{kBlack, 2, kMarkNone}));
}

TEST(Position, PlaceStoneLeavesTheMarkAndSetsTheNumber) {
  TGoKernel k(5);
  k.Board[2][2].Mark = kMarkTriangle;
  k.PlaceStone(P("cc"), kBlack, true);
  EXPECT_EQ((k.GetCell(2, 2)), (TGoCell{kBlack, 1, kMarkTriangle}));
  EXPECT_EQ(k.ToPlay, kWhite);
  // Setup over a numbered stone takes the number away.
  k.PlaceStone(P("cc"), kWhite, false);
  EXPECT_EQ((k.GetCell(2, 2)), (TGoCell{kWhite, 0, kMarkTriangle}));
  EXPECT_EQ(k.MoveNo, 2);
  EXPECT_EQ(k.ToPlay, kWhite);  // setup does not change the turn
  // A "move" of colour 0 is no stone move: it empties like setup, without a number or turn.
  k.PlaceStone(P("cc"), kEmpty, true);
  EXPECT_EQ((k.GetCell(2, 2)), (TGoCell{kEmpty, 0, kMarkTriangle}));
  EXPECT_EQ(k.MoveNo, 2);
  k.PlaceStone(kNoPos, kEmpty, true);
  EXPECT_EQ(k.MoveNo, 2);
  // Off-board setup is ignored.
  k.PlaceStone(MakePos(5, 0), kBlack, false);
  EXPECT_EQ(k.Board[5][0], TGoCell{});
}

TEST(Position, PassesCountAndFlipTheTurn) {
  TGoKernel k(19);
  const std::string empty = Diagram(k);
  k.PlaceStone(kNoPos, kBlack, true);
  EXPECT_EQ(k.MoveNo, 2);
  EXPECT_EQ(k.ToPlay, kWhite);
  k.PlaceStone(P("tt"), kWhite, true);
  EXPECT_EQ(k.MoveNo, 3);
  EXPECT_EQ(k.ToPlay, kBlack);
  // The pass flips the turn from its own colour, whoever was to play.
  k.PlaceStone(P("tt"), kWhite, true);
  EXPECT_EQ(k.ToPlay, kBlack);
  EXPECT_EQ(Diagram(k), empty);
}

TEST(Position, CaptureAroundAnswersWhetherAnythingWent) {
  TGoKernel k(5);
  // A white group of two touching cc from two sides, without a liberty.
  for (const char* p : {"bc", "bb", "cb"})
    k.PlaceStone(P(p), kWhite, false);
  for (const char* p : {"ab", "ac", "ba", "ca", "da", "db", "bd", "cc"})
    k.PlaceStone(P(p), kBlack, false);
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      .XXX.
      XOOX.
      XOX..
      .X...
      .....)") + "\n");
  EXPECT_TRUE(k.CaptureAround(P("cc"), kWhite));
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      .XXX.
      X..X.
      X.X..
      .X...
      .....)") + "\n");
  EXPECT_FALSE(k.CaptureAround(P("cc"), kWhite));
  EXPECT_FALSE(k.CaptureAround(P("cc"), kBlack));  // black has liberties
}

TEST(Position, ScanGroupCountsStonesAndLiberties) {
  TGoKernel k(5);
  for (const char* p : {"bb", "cb", "bc"})
    k.PlaceStone(P(p), kBlack, false);
  k.PlaceStone(P("ba"), kWhite, false);
  k.ScanGroup(2, 1);
  EXPECT_EQ(k.ScanStones(), 3);
  // ab, ca, db, ac, cc, bd: cc touches two stones and counts once; ba is white.
  EXPECT_EQ(k.ScanLiberties(), 6);
  EXPECT_EQ(k.ScanMark(1, 1), 1);
  EXPECT_EQ(k.ScanMark(1, 2), 1);
  EXPECT_EQ(k.ScanMark(2, 2), 2);
  EXPECT_EQ(k.ScanMark(1, 0), 0);  // the white stone
  EXPECT_EQ(k.ScanMark(4, 4), 0);
  // A scan of an empty point leaves the state of the last scan.
  k.ScanGroup(4, 4);
  EXPECT_EQ(k.ScanStones(), 3);
  EXPECT_EQ(k.ScanLiberties(), 6);
  EXPECT_EQ(k.ScanMark(1, 1), 1);
  // A new scan replaces the marks of the previous one.
  k.ScanGroup(1, 0);
  EXPECT_EQ(k.ScanStones(), 1);
  EXPECT_EQ(k.ScanLiberties(), 2);  // aa, ca
  EXPECT_EQ(k.ScanMark(1, 1), 0);
  EXPECT_EQ(k.ScanMark(0, 0), 2);
}

TEST(Position, IsSuicide) {
  struct Row {
    const char* name;
    const char* setup;  // root properties on 5 x 5
    const char* point;
    std::uint8_t colour;
    bool suicide;
  };
  const Row rows[] = {
      {"both white neighbours have another liberty", "AW[ba][ab]", "aa", kBlack, true},
      {"ba has aa as its last liberty", "AW[ba][ab]AB[ca][bb]", "aa", kBlack, false},
      {"ab has aa as its last liberty", "AW[ba][ab]AB[ac][bb]", "aa", kBlack, false},
      {"ba is black with a liberty besides aa", "AB[ba]AW[ab]", "aa", kBlack, false},
      {"filling the last liberty of an own group", "AB[ba]AW[ca][bb][ab]", "aa", kBlack, true},
      {"an empty neighbour", "AW[ba]", "aa", kBlack, false},
      {"an occupied point", "AW[ba][ab]AB[aa]", "aa", kBlack, false},
      {"an occupied point of the other colour", "AW[ba][ab][aa]", "aa", kBlack, false},
      {"surrounded in the middle", "AW[cb][bc][dc][cd]", "cc", kBlack, true},
      {"surrounded, one surrounding stone in atari", "AW[cb][bc][dc][cd]AB[ca][bb][db]", "cc", kBlack, false},
      {"the same for white", "AB[cb][bc][dc][cd]", "cc", kWhite, true},
      {"white's own stone there", "AB[cb][bc][dc]AW[cd]", "cc", kWhite, false},
      {"the corner of the far side", "AW[de][ed]", "ee", kBlack, true},
      {"own group with pos as one of two liberties", "AB[ba][ca]AW[da][bb][ab]", "aa", kBlack, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, std::string("(;SZ[5]") + r.setup + ")");
    const std::string before = Diagram(k);
    EXPECT_EQ(k.IsSuicide(P(r.point), r.colour), r.suicide);
    EXPECT_EQ(Diagram(k), before);  // the test changes nothing
  }
}

// There is no ko rule: the user may retake a ko at once, and so may the other side after.
TEST(Position, KoMayBeRetakenAtOnce) {
  TGoKernel k;
  LoadTail(k, "(;SZ[5]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb])");
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      .XO..
      X.XO.
      .XO..
      .....
      .....)") + "\n");
  EXPECT_EQ(k.ToPlay, kWhite);
  EXPECT_FALSE(k.IsSuicide(P("bb"), kWhite));
  EXPECT_TRUE(k.PlayMove(P("bb")));
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      .XO..
      XO.O.
      .XO..
      .....
      .....)") + "\n");
  EXPECT_TRUE(k.PlayMove(P("cb")));
  EXPECT_EQ(k.GetCell(1, 1).Colour, kEmpty);
  EXPECT_EQ(k.GetCell(2, 1).Colour, kBlack);
  EXPECT_TREE_OK(k);
}

TEST(Position, ReadsOffTheBoard) {
  TGoKernel k(19);
  k.PlaceStone(P("ss"), kBlack, true);
  k.Labels[18][18] = "Q";
  EXPECT_EQ(k.GetCell(19, 0), TGoCell{});
  EXPECT_EQ(k.GetCell(0, 19), TGoCell{});
  EXPECT_EQ(k.GetCell(-1, 0), TGoCell{});
  EXPECT_EQ(k.GetCell(0, -1), TGoCell{});
  EXPECT_EQ(k.GetLabel(19, 0), "");
  EXPECT_EQ(k.GetLabel(-1, -1), "");
  EXPECT_EQ(k.GetLabel(18, 18), "Q");
  EXPECT_EQ(k.GetCell(18, 18).Colour, kBlack);

  // On a small board the unused part of the array is off the board too.
  TGoKernel s(5);
  s.Board[5][0].Colour = kBlack;
  s.Labels[5][0] = "Z";
  EXPECT_EQ(s.GetCell(5, 0), TGoCell{});
  EXPECT_EQ(s.GetLabel(5, 0), "");
}

TEST(Position, OnBoard) {
  TGoKernel k(9);
  EXPECT_TRUE(k.OnBoard(MakePos(0, 0)));
  EXPECT_TRUE(k.OnBoard(MakePos(8, 8)));
  EXPECT_FALSE(k.OnBoard(MakePos(9, 0)));
  EXPECT_FALSE(k.OnBoard(MakePos(0, 9)));
  EXPECT_FALSE(k.OnBoard(kNoPos));
  TGoKernel big(19);
  EXPECT_TRUE(big.OnBoard(P("ss")));
  EXPECT_FALSE(big.OnBoard(P("tt")));
  EXPECT_FALSE(big.OnBoard(kNoPos));
}

TEST(Position, SwitchSide) {
  TGoKernel k;
  k.SwitchSide(kWhite);
  EXPECT_EQ(k.ToPlay, kBlack);
  k.SwitchSide(kBlack);
  EXPECT_EQ(k.ToPlay, kWhite);
  k.SwitchSide(kEmpty);
  EXPECT_EQ(k.ToPlay, kWhite);
  k.SwitchSide(k.ToPlay);  // the user interface's turn flip
  EXPECT_EQ(k.ToPlay, kBlack);
}

TEST(Position, ResetPosition) {
  struct Row {
    std::uint8_t firstColour;
    std::uint8_t toPlay;
  };
  for (const Row r : {Row{kEmpty, kBlack}, Row{kBlack, kBlack}, Row{kWhite, kWhite}}) {
    SCOPED_TRACE(int(r.firstColour));
    TGoKernel k(5);
    k.LabelStart = "1";
    k.PlaceStone(P("aa"), kBlack, true);
    k.Board[0][0].Mark = kMarkLabel;
    k.Labels[0][0] = "A";
    k.Board[18][18].Colour = kWhite;  // outside the 5 x 5 in use: cleared as well
    k.NextLabel = "Q";
    k.FirstColour = r.firstColour;
    k.ResetPosition();
    EXPECT_EQ(k.ToPlay, r.toPlay);
    EXPECT_EQ(k.MoveNo, 1);
    EXPECT_EQ(k.NextLabel, "1");
    EXPECT_EQ(k.Board[0][0], TGoCell{});
    EXPECT_EQ(k.Board[18][18], TGoCell{});
    EXPECT_EQ(k.Labels[0][0], "A");  // label texts are not touched
  }
}
