// Layout of the board in an area and the mapping of pixels to points.
#include "BoardTestUtil.h"

#include <gtest/gtest.h>

TEST(Layout, WorkedExamples) {
  struct Row {
    const char* name;
    std::string_view sgf;
    int width, height;
    TGoPos from, to;
    int cell, bitmapWidth, bitmapHeight, left, top, textHeight;
  };
  const Row rows[] = {
      // A record naming no point shows the whole board even when only the used part is asked.
      {"whole board", "(;SZ[19])", 500, 400, MakePos(0, 0), MakePos(18, 18), 20, 399, 399, 50, 0, 11},
      // Columns 0..5 and rows 0..1 used: the area widens to columns 0..8 and rows 0..6.
      {"used corner", "(;SZ[19]AB[aa][fb])", 500, 400, MakePos(0, 0), MakePos(8, 6), 50, 499, 399, 0, 0, 27},
      // Nine lines or fewer are always shown whole.
      {"small board", "(;SZ[9]AB[aa])", 300, 300, MakePos(0, 0), MakePos(8, 8), 30, 299, 299, 0, 0, 16},
      {"too small", "(;SZ[19])", 10, 10, MakePos(0, 0), MakePos(18, 18), 0, 0, 0, 5, 5, 0},
      {"odd leftover", "(;SZ[19])", 401, 402, MakePos(0, 0), MakePos(18, 18), 20, 399, 399, 1, 1, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TBoardFixture f(r.sgf, r.width, r.height);
    const TGoBoard& b = *f.Board;
    EXPECT_EQ(b.ViewFrom, r.from);
    EXPECT_EQ(b.ViewTo, r.to);
    EXPECT_EQ(b.CellSize, r.cell);
    EXPECT_EQ(b.Bitmap.width(), r.bitmapWidth);
    EXPECT_EQ(b.Bitmap.height(), r.bitmapHeight);
    EXPECT_EQ(b.BoardLeft, r.left);
    EXPECT_EQ(b.BoardTop, r.top);
    EXPECT_EQ(b.TextHeight(), r.textHeight);
    // The canvas shows the bitmap at its place and white around it.
    if (!b.Bitmap.isNull()) {
      EXPECT_EQ(f.Canvas.copy(b.BoardLeft, b.BoardTop, b.Bitmap.width(), b.Bitmap.height()), b.Bitmap);
    }
    if (b.BoardLeft > 0 || b.BoardTop > 0) {
      EXPECT_EQ(Rgb(f.Canvas, 0, 0), kWhiteRgb);
    }
  }
}

TEST(Layout, CanvasOfAnotherPixelFormat) {
  QImage canvas(500, 400, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  TGoBoard b(&canvas, 19);
  b.Layout(QPoint(0, 0), 500, 400);
  b.Redraw();
  EXPECT_EQ(canvas.copy(50, 0, 399, 399).convertToFormat(QImage::Format_RGB32), b.Bitmap);
  EXPECT_EQ(canvas.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(Layout, RegionNotReachingTheEdgeArithmetic) {
  // Columns 3..18 and rows 0..9 in 600 x 450: a region GetUsedArea itself never yields.
  TBoardGeometry g;
  g.ViewFrom = MakePos(3, 0);
  g.ViewTo = MakePos(18, 9);
  g.CellSize = FitCellSize(600, 450, g.ViewFrom, g.ViewTo);
  EXPECT_EQ(g.CellSize, 35);
  EXPECT_EQ(g.BitmapWidth(), 594);
  EXPECT_EQ(g.BitmapHeight(), 384);
  EXPECT_EQ(CentreIn(0, 600, g.BitmapWidth()), 3);
  EXPECT_EQ(CentreIn(0, 450, g.BitmapHeight()), 33);
}

TEST(Layout, WholeBoardWhenPartBoardIsOff) {
  TBoardFixture f("(;SZ[19]AB[aa][fb])", 500, 400);
  f.Board->PartBoard = false;
  f.Relayout();
  EXPECT_EQ(f.Board->ViewTo, MakePos(18, 18));
  EXPECT_EQ(f.Board->CellSize, 20);
}

TEST(PointAt, WholeBoardAndShiftedView) {
  TBoardGeometry g;
  g.ViewFrom = MakePos(0, 0);
  g.ViewTo = MakePos(18, 18);
  g.CellSize = 20;
  struct Row {
    int x, y;
    bool hit;
    TGoPos pos;
  };
  const Row rows[] = {
      {10, 10, false, 0}, {11, 11, true, MakePos(0, 0)}, {29, 29, true, MakePos(0, 0)},
      {30, 30, true, MakePos(1, 1)}, {389, 389, true, MakePos(18, 18)}, {390, 390, false, 0},
      {11, 10, false, 0}, {389, 390, false, 0}, {65535, 11, false, 0}, {11, 65535, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    TGoPos pos = 0x4242;
    EXPECT_EQ(g.PointAt(static_cast<std::uint16_t>(r.x), static_cast<std::uint16_t>(r.y), pos), r.hit);
    EXPECT_EQ(pos, r.hit ? r.pos : 0x4242) << "a miss leaves the point untouched";
  }

  g.ViewFrom = MakePos(3, 0);
  g.ViewTo = MakePos(18, 9);
  TGoPos pos = 0;
  ASSERT_TRUE(g.PointAt(11, 11, pos));
  EXPECT_EQ(pos, MakePos(3, 0));

  g.CellSize = 0;
  for (int v : {0, 1, 5, 100})
    EXPECT_FALSE(g.PointAt(static_cast<std::uint16_t>(v), static_cast<std::uint16_t>(v), pos));
}

TEST(PointAt, ImagePixelsWrapAroundLeftOfTheBitmap) {
  TBoardFixture f("(;SZ[19])", 500, 400);
  TGoPos pos = 0;
  EXPECT_TRUE(f.Board->PointAtImage(50 + 11, 11, pos));
  EXPECT_EQ(pos, MakePos(0, 0));
  // One pixel left of the bitmap becomes 65535 in 16 bits, far outside.
  EXPECT_FALSE(f.Board->PointAtImage(49, 200, pos));
  EXPECT_FALSE(f.Board->PointAtImage(-70000, 200, pos));
}

TEST(DeviceRatio, GeometryInDevicePixelsMousePositionsInImagePixels) {
  QImage canvas(500, 400, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(2.0);
  TGoBoard b(&canvas, 19);
  b.SetDevicePixelRatio(2.0);
  b.Layout(QPoint(0, 0), 250, 200);
  EXPECT_EQ(b.CellSize, 20);
  EXPECT_EQ(b.Bitmap.size(), QSize(399, 399));
  EXPECT_EQ(b.Bitmap.devicePixelRatio(), 2.0);
  EXPECT_EQ(b.BoardLeft, 50);
  TGoPos pos = 0;
  // Image pixel 30.5 is device pixel 61, board pixel 11: point (0, 0); 30.0 is board pixel 10.
  EXPECT_TRUE(b.PointAtImage(30.5, 5.5, pos));
  EXPECT_EQ(pos, MakePos(0, 0));
  EXPECT_FALSE(b.PointAtImage(30.0, 5.5, pos));
  b.Redraw();
  EXPECT_EQ(canvas.devicePixelRatio(), 2.0);
  EXPECT_EQ(Rgb(canvas, 50 + 19, 19), kBlackRgb) << "the corner intersection in device pixels";
}

// Coordinates take nothing from the board when they are off; when on, the cells shrink so that
// a band of letters (A to T, without I) and numbers (19 at the top) fits around the board inside
// the same area, drawn on the board's own wood.
TEST(Layout, CoordinatesTakeTheirBandOnlyWhenOn) {
  TBoardFixture f("(;SZ[19])", 600, 600, false);
  TGoBoard& b = *f.Board;
  EXPECT_EQ(b.CoordinateBand(), 0);
  EXPECT_EQ(b.CellSize, 30);
  EXPECT_EQ(b.BoardLeft, 0);
  b.ShowCoordinates = true;
  f.Relayout();
  ASSERT_EQ(b.CellSize, 27);  // 20 cells of 27 less one pixel, and 2 bands of 20, fit in 600
  const int band = b.CoordinateBand();
  EXPECT_EQ(band, 20);
  EXPECT_EQ(b.BoardLeft, 30);  // board and bands centred: 10 pixels over
  EXPECT_EQ(b.BoardTop, 30);
  EXPECT_LE(b.BoardLeft + b.Bitmap.width() + band, 600);
  EXPECT_LE(b.BoardTop + b.Bitmap.height() + band, 600);
  EXPECT_EQ(f.Canvas.copy(b.BoardLeft, b.BoardTop, b.Bitmap.width(), b.Bitmap.height()), b.Bitmap);
  // Text stands in the band at every column and row, on the board's colour, and nowhere between.
  const auto inked = [&f](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += Rgb(f.Canvas, x, y) != Rgb(f.Canvas, r.left(), r.top()) ? 1 : 0;
    return n;
  };
  const int c = b.CellSize;
  const int top = b.BoardTop - band, left = b.BoardLeft - band;
  const int bottom = b.BoardTop + b.Bitmap.height();
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    const int x = b.BoardLeft + b.PointX(i);
    const int y = b.BoardTop + b.PointY(i);
    EXPECT_GT(inked(QRect(x - c / 3, top + 1, 2 * c / 3, band - 2)), 0);     // above
    EXPECT_GT(inked(QRect(x - c / 3, bottom + 1, 2 * c / 3, band - 2)), 0);  // below
    EXPECT_GT(inked(QRect(left + 1, y - c / 3, band - 2, 2 * c / 3)), 0);    // left
    EXPECT_EQ(inked(QRect(x + c / 3 + 1, top + 1, c / 3 - 2, band - 2)), 0);  // between letters
  }
  EXPECT_EQ(Rgb(f.Canvas, left + 1, top + 1), Rgb(b.Bitmap, 1, 1));  // the band has the board's colour
  EXPECT_EQ(Rgb(f.Canvas, left - 1, top - 1), kWhiteRgb);
  EXPECT_EQ(TGoBoard::ColumnName(0), QStringLiteral("A"));
  EXPECT_EQ(TGoBoard::ColumnName(7), QStringLiteral("H"));
  EXPECT_EQ(TGoBoard::ColumnName(8), QStringLiteral("J"));  // no I
  EXPECT_EQ(TGoBoard::ColumnName(18), QStringLiteral("T"));
  b.ShowCoordinates = false;
  f.Relayout();
  EXPECT_EQ(b.CellSize, 30);
  EXPECT_EQ(b.BoardLeft, 0);
}
