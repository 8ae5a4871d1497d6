// Stone images, the mask rule, stones on both board styles, move numbers and the last move.
#include "BoardTestUtil.h"

#include <gtest/gtest.h>

namespace {

bool MaskBit(const QImage& mask, int x, int y) {
  return (mask.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
}

// The bounding box of the pixels in which two images of one size differ.
QRect Difference(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

TEST(Stones, MaskIsExactlyTheKeyColour) {
  for (int side : {200, 400, 410}) {  // odd and even cell sizes
    SCOPED_TRACE(side);
    TBoardFixture f("(;SZ[9])", side, side);
    const TGoBoard& b = *f.Board;
    const unsigned key = b.KeyColor.rgb() & 0xFFFFFFu;
    struct Stone {
      const QImage& cell;
      const QImage& mask;
      const QImage& image;
    };
    for (const Stone& s : {Stone{b.BlackCell, b.BlackMask, b.BlackImage}, Stone{b.WhiteCell, b.WhiteMask, b.WhiteImage}}) {
      ASSERT_EQ(s.cell.size(), QSize(b.CellSize, b.CellSize));
      ASSERT_EQ(s.mask.size(), s.cell.size());
      ASSERT_EQ(s.mask.depth(), 1);
      int outside = 0, inside = 0;
      for (int y = 0; y < b.CellSize; ++y) {
        for (int x = 0; x < b.CellSize; ++x) {
          const bool isKey = Rgb(s.cell, x, y) == key;
          ASSERT_EQ(MaskBit(s.mask, x, y), isKey) << x << "," << y;
          ASSERT_EQ(Rgb(s.image, x, y), isKey ? kBlackRgb : Rgb(s.cell, x, y)) << x << "," << y;
          (isKey ? outside : inside)++;
        }
      }
      // The corners of the square lie outside the round stone, its middle inside.
      EXPECT_GT(outside, 0);
      EXPECT_GT(inside, b.CellSize * b.CellSize / 2);
      EXPECT_TRUE(MaskBit(s.mask, 0, 0));
      EXPECT_FALSE(MaskBit(s.mask, b.CellSize / 2, b.CellSize / 2));
    }
  }
}

TEST(Stones, PictureBoardKeepsTheBoardWhereTheMaskIsSet) {
  for (int side : {300, 310}) {
    SCOPED_TRACE(side);
    TBoardFixture empty("(;SZ[9])", side, side);
    TBoardFixture stones("(;SZ[9]AB[ee]AW[cc])", side, side);
    const TGoBoard& b = *stones.Board;
    struct Stone {
      int col, row;
      const QImage& mask;
      const QImage& image;
    };
    for (const Stone& s : {Stone{4, 4, b.BlackMask, b.BlackImage}, Stone{2, 2, b.WhiteMask, b.WhiteImage}}) {
      const int x0 = b.SquareX(s.col), y0 = b.SquareY(s.row);
      for (int y = 0; y < b.CellSize; ++y)
        for (int x = 0; x < b.CellSize; ++x)
          ASSERT_EQ(Rgb(b.Bitmap, x0 + x, y0 + y),
                    MaskBit(s.mask, x, y) ? Rgb(empty.Board->Bitmap, x0 + x, y0 + y) : Rgb(s.image, x, y))
              << x << "," << y;
    }
  }
}

TEST(Stones, PlainBoardDrawsTheCellOpaquely) {
  TBoardFixture f("(;SZ[9]AB[ee]AW[cc])", 310, 310, false);
  const TGoBoard& b = *f.Board;
  ASSERT_EQ(b.CellSize % 2, 1);
  EXPECT_EQ(b.Bitmap.copy(b.SquareX(4), b.SquareY(4), b.CellSize, b.CellSize), b.BlackCell);
  EXPECT_EQ(b.Bitmap.copy(b.SquareX(2), b.SquareY(2), b.CellSize, b.CellSize), b.WhiteCell);
  // The stone picture is composited over white on this board.
  EXPECT_EQ(Rgb(b.BlackCell, 0, 0), kWhiteRgb);
}

TEST(Stones, SwitchingThePictureBoardOffAndOnGivesTheSameBitmap) {
  TBoardFixture f("(;SZ[19]AB[dd][pq]AW[dp];B[qd];W[oc])", 500, 420, true, 2);
  const QImage before = f.Board->Bitmap.copy();
  const QImage black = f.Board->BlackImage.copy();
  f.Board->SetImageBoard(false);
  EXPECT_NE(f.Board->Bitmap, before);
  EXPECT_EQ(Rgb(f.Board->Bitmap, 3, 3), kWhiteRgb);
  f.Board->SetImageBoard(true);
  EXPECT_EQ(f.Board->Bitmap, before);
  EXPECT_EQ(f.Board->BlackImage, black);
}

TEST(Stones, RescaledOnlyWhenTheCellSizeChanges) {
  TBoardFixture f("(;SZ[19])", 400, 400);
  const qint64 first = f.Board->BlackCell.cacheKey();
  f.Board->Layout(QPoint(0, 0), 400, 400);
  EXPECT_EQ(f.Board->BlackCell.cacheKey(), first) << "same size: no rescale";
  f.Board->Layout(QPoint(0, 0), 405, 410);  // other area, same cell size
  EXPECT_EQ(f.Board->CellSize, 20);
  EXPECT_EQ(f.Board->BlackCell.cacheKey(), first);
  f.Board->Layout(QPoint(0, 0), 500, 500);
  EXPECT_NE(f.Board->BlackCell.cacheKey(), first);
  EXPECT_EQ(f.Board->BlackCell.width(), 25);
}

// Guards the images kept for a size that comes back: they must be the ones of that size and of
// the board's present look, not of the look they were made with.
TEST(Stones, ASizeThatComesBackDrawsAsAFreshBoard) {
  const char* sgf = "(;SZ[19]AB[dd][pq]AW[dp];B[qd];W[oc])";
  for (const bool switchLook : {false, true}) {
    SCOPED_TRACE(switchLook);
    TBoardFixture f(sgf, 400, 400, true, 2);
    const qint64 first = f.Board->BlackCell.cacheKey();
    f.Board->Layout(QPoint(0, 0), 500, 500);
    f.Board->Redraw();
    if (switchLook)
      f.Board->SetImageBoard(false);
    f.Relayout();  // back to 400
    TBoardFixture fresh(sgf, 400, 400, !switchLook, 2);
    EXPECT_EQ(f.Board->Bitmap, fresh.Board->Bitmap);
    EXPECT_EQ(f.Board->BlackImage, fresh.Board->BlackImage);
    EXPECT_EQ(f.Board->WhiteMask, fresh.Board->WhiteMask);
    EXPECT_EQ(f.Board->BlackCell.cacheKey() == first, !switchLook) << "kept only while the look stays";
  }
}

TEST(Stones, MoveNumbersAreCentredOnTheStone) {
  TBoardFixture on("(;SZ[9];B[ee];W[ec])", 400, 400, true, 2);
  TBoardFixture off("(;SZ[9];B[ee];W[ec])", 400, 400, true, 2);
  off.Board->ShowNumber = false;
  off.Relayout();
  const TGoBoard& b = *on.Board;
  const int c = b.CellSize;
  // The black stone "1" is not the last move, so only its number tells the two apart.
  const QRect square(b.SquareX(4), b.SquareY(4), c, c);
  const QRect diff = Difference(on.Board->Bitmap.copy(square), off.Board->Bitmap.copy(square));
  ASSERT_FALSE(diff.isEmpty());
  EXPECT_NEAR(diff.center().x(), c / 2, 2);
  EXPECT_NEAR(diff.center().y(), c / 2, 2);
  EXPECT_LT(diff.height(), b.TextHeight());
}

TEST(Stones, LastMoveMark) {
  struct Row {
    const char* name;
    std::string_view sgf;
    int moves;
    bool numbers;
    int col, row;
    unsigned rgb;
  };
  // Numbers on: red triangle in the stone square's top-left corner. Numbers off: a triangle
  // with its right angle one pixel right of and below the centre, white on black, blue on white.
  const Row rows[] = {
      {"numbers, white stone", "(;SZ[9];B[ee];W[ec])", 2, true, 4, 2, kRedRgb},
      {"no numbers, white stone", "(;SZ[9];B[ee];W[ec])", 2, false, 4, 2, kBlueRgb},
      {"no numbers, black stone", "(;SZ[9];B[ee])", 1, false, 4, 4, kWhiteRgb},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TBoardFixture f(r.sgf, 300, 300, true, r.moves);
    f.Board->ShowNumber = r.numbers;
    f.Relayout();
    const TGoBoard& b = *f.Board;
    const int c = b.CellSize;
    const int x = r.numbers ? b.SquareX(r.col) : b.PointX(r.col) + 1;
    const int y = r.numbers ? b.SquareY(r.row) : b.PointY(r.row) + 1;
    const int t = r.numbers ? static_cast<int>(c * 0.28) : static_cast<int>((c / 2) * 0.8);
    ASSERT_GT(t, 3);
    for (int k = 0; k < t; ++k) {
      EXPECT_EQ(Rgb(b.Bitmap, x + k, y), r.rgb) << k;
      EXPECT_EQ(Rgb(b.Bitmap, x + k, y + t - k - 1), r.rgb) << k;
      EXPECT_NE(Rgb(b.Bitmap, x + k, y + t - k), r.rgb) << k;
    }
  }
  // A last move whose stone was captured, or a pass, carries no mark.
  TBoardFixture pass("(;SZ[9];B[ee];W[])", 300, 300, true, 2);
  const TGoBoard& b = *pass.Board;
  EXPECT_EQ(CountAround(b.Bitmap, b.PointX(4), b.PointY(4), b.CellSize / 2, kRedRgb), 0);
}
