// Board commands: a press is hit-tested to a point, which the commands turn into moves, edits and
// followed moves without drawing.
#include "BoardTestUtil.h"

#include <gtest/gtest.h>

namespace {

// The image pixel of a point's intersection.
QPoint Pixel(const TGoBoard& b, std::string_view point) {
  return QPoint(b.BoardLeft + b.PointX(PosCol(At(point))), b.BoardTop + b.PointY(PosRow(At(point))));
}

// A press at a pixel as the practice logic makes it: the point under it, then the command.
template <class TCommand>
bool PressAt(const TGoBoard& b, QPoint pixel, TCommand command) {
  TGoPos pos = kNoPos;
  return b.PointAtImage(pixel.x(), pixel.y(), pos) && command(pos);
}

}  // namespace

TEST(Commands, PlayAt) {
  TBoardFixture f("(;SZ[9]AB[cc]AW[ab][ba])", 400, 300);
  TGoBoard& b = *f.Board;
  TGoKernel& k = *b.Kernel;
  const qint64 drawn = b.Bitmap.cacheKey();
  const auto play = [&b](TGoPos pos) { return b.PlayAt(pos); };

  struct Row {
    const char* name;
    QPoint pixel;
  };
  // An occupied point, black's suicide in the corner, the margin left of the first line.
  const Row refused[] = {
      {"occupied", Pixel(b, "cc")}, {"suicide", Pixel(b, "aa")}, {"margin", QPoint(b.BoardLeft + 5, b.BoardTop + 50)},
      {"left of the bitmap", QPoint(b.BoardLeft - 1, b.BoardTop + 50)},
  };
  for (const Row& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(PressAt(b, r.pixel, play));
    EXPECT_EQ(k.Current, k.Root);
    EXPECT_EQ(k.Root->Next, nullptr);
  }

  const QPoint p = Pixel(b, "ee");
  EXPECT_TRUE(PressAt(b, QPoint(p.x() + b.CellSize / 2 - 1, p.y() - b.CellSize / 2 + 1), play))
      << "anywhere in the hit square";
  EXPECT_EQ(MovePos(k.Current), At("ee"));
  EXPECT_EQ(k.GetCell(4, 4).Colour, kBlack);
  EXPECT_EQ(b.Bitmap.cacheKey(), drawn) << "the caller redraws";
}

TEST(Commands, EditsAnswerWhetherTheKernelChangedAndNeverDraw) {
  TBoardFixture f("(;SZ[9])", 300, 300);
  TGoBoard& b = *f.Board;
  qint64 drawn = b.Bitmap.cacheKey();
  const auto black = [&b](TGoPos pos) { return b.EditStoneAt(pos, kToolBlack); };

  EXPECT_FALSE(PressAt(b, QPoint(b.BoardLeft + 3, b.BoardTop + 100), black)) << "margin";

  const TGoPos dd = At("dd");
  EXPECT_FALSE(b.EditStoneAt(dd, kToolErase)) << "nothing to erase";
  EXPECT_TRUE(b.EditStoneAt(dd, kToolWhite));
  EXPECT_EQ(b.Kernel->GetCell(3, 3).Colour, kWhite);
  EXPECT_EQ(b.Bitmap.cacheKey(), drawn) << "the caller redraws";
  b.Redraw();
  EXPECT_NE(b.Bitmap.cacheKey(), drawn);
  EXPECT_EQ(Rgb(b.Bitmap, b.PointX(3), b.PointY(3)), Rgb(b.WhiteImage, b.PointX(3) - b.SquareX(3), b.PointY(3) - b.SquareY(3)));

  drawn = b.Bitmap.cacheKey();
  EXPECT_TRUE(b.EditMarkAt(dd, kMarkTriangle));
  EXPECT_EQ(b.Kernel->GetCell(3, 3).Mark, kMarkTriangle);
  EXPECT_FALSE(b.EditMarkAt(kNoPos, kMarkTriangle));
  EXPECT_EQ(b.Bitmap.cacheKey(), drawn);
}

TEST(Commands, FollowMoveAt) {
  // The record's next moves: ee on the main line, cc in a branch, and dd where a stone stands.
  TBoardFixture f("(;SZ[9]AB[dd](;B[ee])(;B[cc])(;B[dd]))", 300, 300);
  TGoBoard& b = *f.Board;
  TGoKernel& k = *b.Kernel;
  const auto follow = [&b](TGoPos pos) { return b.FollowMoveAt(pos); };
  EXPECT_FALSE(b.FollowMoveAt(At("dd"))) << "a stone stands there";
  EXPECT_FALSE(b.FollowMoveAt(At("gg"))) << "no next move there";
  EXPECT_FALSE(PressAt(b, QPoint(b.BoardLeft - 1, b.BoardTop + 40), follow));
  EXPECT_FALSE(b.FollowMoveAt(kNoPos)) << "a pass is no point";
  EXPECT_EQ(k.Current, k.Root);

  EXPECT_TRUE(PressAt(b, Pixel(b, "cc"), follow));
  EXPECT_EQ(MovePos(k.Current), At("cc"));
}

TEST(Commands, EveryDrawingIsReported) {
  TBoardFixture f("(;SZ[9]AB[cc])", 300, 300);
  TGoBoard& b = *f.Board;
  int painted = 0;
  b.OnPainted = [&painted] { ++painted; };
  b.Redraw();
  b.RedrawRemind();
  b.SetImageBoard(!b.ImageBoard);
  EXPECT_EQ(painted, 3);
  b.EditStoneAt(At("dd"), kToolBlack);
  EXPECT_EQ(painted, 3) << "commands never draw";
}
