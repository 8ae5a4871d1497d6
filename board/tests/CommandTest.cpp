// Board commands: image pixels turned into moves, edits and followed moves.
#include "BoardTestUtil.h"

#include <gtest/gtest.h>

namespace {

// The image pixel of a point's intersection.
QPoint Pixel(const TGoBoard& b, std::string_view point) {
  return QPoint(b.BoardLeft + b.PointX(PosCol(At(point))), b.BoardTop + b.PointY(PosRow(At(point))));
}

}  // namespace

TEST(Commands, PlayAt) {
  TBoardFixture f("(;SZ[9]AB[cc]AW[ab][ba])", 400, 300);
  TGoBoard& b = *f.Board;
  TGoKernel& k = *b.Kernel;
  const qint64 drawn = b.Bitmap.cacheKey();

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
    EXPECT_FALSE(b.PlayAt(r.pixel.x(), r.pixel.y()));
    EXPECT_EQ(k.Current, k.Root);
    EXPECT_EQ(k.Root->Next, nullptr);
  }

  const QPoint p = Pixel(b, "ee");
  EXPECT_TRUE(b.PlayAt(p.x() + b.CellSize / 2 - 1, p.y() - b.CellSize / 2 + 1)) << "anywhere in the hit square";
  EXPECT_EQ(MovePos(k.Current), At("ee"));
  EXPECT_EQ(k.GetCell(4, 4).Colour, kBlack);
  EXPECT_EQ(b.Bitmap.cacheKey(), drawn) << "the caller redraws";
}

TEST(Commands, EditStoneAtAnswersWhetherAPointWasHit) {
  TBoardFixture f("(;SZ[9])", 300, 300);
  TGoBoard& b = *f.Board;
  qint64 drawn = b.Bitmap.cacheKey();

  EXPECT_FALSE(b.EditStoneAt(b.BoardLeft + 3, b.BoardTop + 100, kToolBlack)) << "margin";
  EXPECT_EQ(b.Bitmap.cacheKey(), drawn);

  const QPoint p = Pixel(b, "dd");
  EXPECT_TRUE(b.EditStoneAt(p.x(), p.y(), kToolErase)) << "hit, though nothing to erase";
  EXPECT_EQ(b.Bitmap.cacheKey(), drawn) << "no redraw when the kernel refused";

  EXPECT_TRUE(b.EditStoneAt(p.x(), p.y(), kToolWhite));
  EXPECT_EQ(b.Kernel->GetCell(3, 3).Colour, kWhite);
  EXPECT_NE(b.Bitmap.cacheKey(), drawn) << "redrawn";
  EXPECT_EQ(Rgb(b.Bitmap, b.PointX(3), b.PointY(3)), Rgb(b.WhiteImage, b.PointX(3) - b.SquareX(3), b.PointY(3) - b.SquareY(3)));

  drawn = b.Bitmap.cacheKey();
  EXPECT_TRUE(b.EditMarkAt(p.x(), p.y(), kMarkTriangle));
  EXPECT_EQ(b.Kernel->GetCell(3, 3).Mark, kMarkTriangle);
  EXPECT_NE(b.Bitmap.cacheKey(), drawn);
  EXPECT_FALSE(b.EditMarkAt(b.BoardLeft + 3, b.BoardTop + 3, kMarkTriangle));
}

TEST(Commands, FollowMoveAt) {
  // The record's next moves: ee on the main line, cc in a branch, and dd where a stone stands.
  TBoardFixture f("(;SZ[9]AB[dd](;B[ee])(;B[cc])(;B[dd]))", 300, 300);
  TGoBoard& b = *f.Board;
  TGoKernel& k = *b.Kernel;
  const QPoint stone = Pixel(b, "dd");
  EXPECT_FALSE(b.FollowMoveAt(stone.x(), stone.y())) << "a stone stands there";
  const QPoint other = Pixel(b, "gg");
  EXPECT_FALSE(b.FollowMoveAt(other.x(), other.y())) << "no next move there";
  EXPECT_FALSE(b.FollowMoveAt(b.BoardLeft - 1, b.BoardTop + 40));
  EXPECT_EQ(k.Current, k.Root);

  const QPoint branch = Pixel(b, "cc");
  EXPECT_TRUE(b.FollowMoveAt(branch.x(), branch.y()));
  EXPECT_EQ(MovePos(k.Current), At("cc"));
}
