// Background, star points and grid lines, read from the bitmap of the plain board.
#include "BoardTestUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

struct TPixel {
  int x, y;
  unsigned rgb;
};

void ExpectPixels(const QImage& image, std::initializer_list<TPixel> pixels) {
  for (const TPixel& p : pixels)
    EXPECT_EQ(Rgb(image, p.x, p.y), p.rgb) << "pixel " << p.x << "," << p.y;
}

}  // namespace

TEST(Grid, StarPointsBySize) {
  using TPoints = std::set<std::pair<int, int>>;
  struct Row {
    int size;
    TPoints stars;
  };
  const Row rows[] = {
      {19, {{9, 9}, {9, 3}, {3, 9}, {9, 15}, {15, 9}, {3, 3}, {15, 3}, {3, 15}, {15, 15}}},
      {13, {{6, 6}, {3, 3}, {9, 3}, {3, 9}, {9, 9}}},
      {11, {{3, 3}, {7, 3}, {3, 7}, {7, 7}}},
      {9, {{2, 2}, {6, 2}, {2, 6}, {6, 6}}},
      {6, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.size);
    const int side = (r.size + 1) * 20;
    TBoardFixture f("(;SZ[" + std::to_string(r.size) + "])", side, side, false);
    const TGoBoard& b = *f.Board;
    ASSERT_EQ(b.CellSize, 20);
    // A star point blackens the pixels diagonal to its centre; elsewhere they are off the lines.
    TPoints found;
    for (int c = 1; c < r.size - 1; ++c)
      for (int row = 1; row < r.size - 1; ++row)
        if (Rgb(b.Bitmap, b.PointX(c) - 1, b.PointY(row) - 1) == kBlackRgb)
          found.insert({c, row});
    EXPECT_EQ(found, r.stars);
  }
}

TEST(Grid, StarPointShape) {
  TBoardFixture f("(;SZ[19])", 400, 400, false);
  const TGoBoard& b = *f.Board;
  const int x = b.PointX(3), y = b.PointY(3);
  // A round dot of 21 pixels: the 5 x 5 square without its corners.
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const bool onLine = dx == 0 || dy == 0;
      const bool inDot = std::abs(dx) <= 2 && std::abs(dy) <= 2 && !(std::abs(dx) == 2 && std::abs(dy) == 2);
      EXPECT_EQ(Rgb(b.Bitmap, x + dx, y + dy), onLine || inDot ? kBlackRgb : kWhiteRgb) << dx << "," << dy;
    }
  }
}

TEST(Grid, EdgesAreThickenedInwardAndTheLastLineEndsAtTheIntersection) {
  TBoardFixture f("(;SZ[19])", 400, 400, false);
  const QImage& bm = f.Board->Bitmap;
  ASSERT_EQ(f.Board->CellSize, 20);
  ASSERT_EQ(bm.width(), 399);
  ExpectPixels(bm, {
                       {18, 30, kWhiteRgb}, {19, 30, kBlackRgb}, {20, 30, kBlackRgb}, {21, 30, kWhiteRgb},      // left edge
                       {377, 30, kWhiteRgb}, {378, 30, kBlackRgb}, {379, 30, kBlackRgb}, {380, 30, kWhiteRgb},  // right edge
                       {30, 18, kWhiteRgb}, {30, 19, kBlackRgb}, {30, 20, kBlackRgb}, {30, 21, kWhiteRgb},      // top edge
                       {30, 377, kWhiteRgb}, {30, 378, kBlackRgb}, {30, 379, kBlackRgb}, {30, 380, kWhiteRgb},  // bottom edge
                       {39, 18, kWhiteRgb}, {39, 380, kWhiteRgb}, {18, 39, kWhiteRgb}, {380, 39, kWhiteRgb},    // no overrun
                       {39, 379, kBlackRgb}, {379, 39, kBlackRgb},
                   });
}

TEST(Grid, LinesOfAPartialViewRunTowardTheBitmapEdge) {
  // Columns 0..8 and rows 0..6 of 19: cell 50, bitmap 499 x 399, lines end C div 3 = 16 short
  // of the open right and bottom sides, and only the left and top edges are thickened.
  TBoardFixture corner("(;SZ[19]AB[aa][fb])", 500, 400, false);
  ASSERT_EQ(corner.Board->CellSize, 50);
  ExpectPixels(corner.Board->Bitmap, {
                                         {48, 274, kWhiteRgb}, {49, 274, kBlackRgb}, {50, 274, kBlackRgb}, {51, 274, kWhiteRgb},
                                         {174, 48, kWhiteRgb}, {174, 49, kBlackRgb}, {174, 50, kBlackRgb}, {174, 51, kWhiteRgb},
                                         {448, 274, kWhiteRgb}, {449, 274, kBlackRgb}, {450, 274, kWhiteRgb},
                                         {174, 348, kWhiteRgb}, {174, 349, kBlackRgb}, {174, 350, kWhiteRgb},
                                         {482, 249, kBlackRgb}, {483, 249, kWhiteRgb},
                                         {149, 382, kBlackRgb}, {149, 383, kWhiteRgb},
                                         {48, 249, kWhiteRgb}, {149, 48, kWhiteRgb},
                                     });

  // Columns 13..18 and rows 0..6: the lines run left to x = 16 and the first column is thin.
  TBoardFixture right("(;SZ[19]AB[sa][sb])", 500, 400, false);
  ASSERT_EQ(right.Board->ViewFrom, MakePos(13, 0));
  ASSERT_EQ(right.Board->CellSize, 50);
  ExpectPixels(right.Board->Bitmap, {
                                        {15, 249, kWhiteRgb}, {16, 249, kBlackRgb},
                                        {48, 274, kWhiteRgb}, {49, 274, kBlackRgb}, {50, 274, kWhiteRgb},
                                        {298, 274, kBlackRgb}, {299, 274, kBlackRgb}, {300, 274, kWhiteRgb},
                                    });
}

TEST(Grid, PictureBoardTilesTheTextureFromTheBitmapOrigin) {
  TBoardFixture f("(;SZ[19])", 400, 400, true);
  const QImage texture = f.Board->BoardBack.convertToFormat(QImage::Format_RGB32);
  const QImage& bm = f.Board->Bitmap;
  EXPECT_EQ(f.Board->KeyColor.rgb() & 0xFFFFFFu, Rgb(texture, 0, 0));
  // Pixels off every line and star point show the texture at their position modulo its size.
  for (auto [x, y] : {std::pair{5, 5}, {130, 7}, {250, 390}, {385, 133}})
    EXPECT_EQ(Rgb(bm, x, y), Rgb(texture, x % texture.width(), y % texture.height())) << x << "," << y;
}

TEST(Grid, EmptyAreaDrawsNothingAndRecovers) {
  TBoardFixture f("(;SZ[19])", 10, 10);
  EXPECT_TRUE(f.Board->Bitmap.isNull());
  EXPECT_EQ(Rgb(f.Canvas, 5, 5), kWhiteRgb);
  f.Width = f.Height = 400;
  f.Canvas = QImage(400, 400, QImage::Format_RGB32);
  f.Relayout();
  EXPECT_EQ(f.Board->CellSize, 20);
  EXPECT_EQ(Rgb(f.Canvas, 19, 30), kBlackRgb);
}
