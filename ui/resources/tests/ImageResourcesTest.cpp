/*
 * Checks the board, stone and result pictures in the Qt resources: their sizes, opacity, the
 * board's top-left colour, seamless tiling, stone shape and brightness. Images load straight from
 * resource aliases. LineDifference measures how much two lines of pixels differ, and the stone
 * checks run once per stone through a parameterised suite.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

QImage LoadImage(const char* alias)
{
  return QImage(QStringLiteral(":/") + QString::fromLatin1(alias));
}

// Sum of the colour differences between columns x1 and x2 (or rows, when byRow is set).
double LineDifference(const QImage& image, int a, int b, bool byRow)
{
  // n counts pixels along a row when comparing rows, else along a column; dividing by it gives the
  // mean difference per pixel, independent of image size.
  const int n = byRow ? image.width() : image.height();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const QRgb p = byRow ? image.pixel(i, a) : image.pixel(a, i);
    const QRgb q = byRow ? image.pixel(i, b) : image.pixel(b, i);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  }
  return sum / n;
}

TEST(BoardBack, IsOpaqueWoodWithTheKeyColourAtTheTopLeft)
{
  const QImage board = LoadImage("pngfile/boardback");
  ASSERT_FALSE(board.isNull());
  EXPECT_EQ(board.size(), QSize(128, 128));
  EXPECT_FALSE(board.hasAlphaChannel());
  EXPECT_EQ(board.pixel(0, 0), qRgb(247, 181, 74));
}

// Tiled over the board, the step from the last column (row) to the first must look like any
// other step between neighbours; a texture that is not seamless shows a seam every 128 pixels.
TEST(BoardBack, TilesWithoutSeams)
{
  const QImage board = LoadImage("pngfile/boardback").convertToFormat(QImage::Format_RGB32);
  for (const bool byRow : {false, true}) {
    SCOPED_TRACE(byRow ? "rows" : "columns");
    double inner = 0;
    for (int i = 0; i + 1 < 128; ++i)
      inner += LineDifference(board, i, i + 1, byRow);
    // A 128-pixel image has 127 neighbouring pairs, so inner is the mean step; the wrap-around
    // step may be at most twice that plus 3, e.g. inner 4 allows 11.
    inner /= 127;
    EXPECT_LE(LineDifference(board, 127, 0, byRow), 2.0 * inner + 3.0);
  }
}

struct TStoneCase {
  const char* Alias;
  bool Dark;
};

// Names each parameter by its alias in gtest output.
void PrintTo(const TStoneCase& c, std::ostream* os)
{
  *os << c.Alias;
}

class StoneTest : public testing::TestWithParam<TStoneCase> {};

TEST_P(StoneTest, IsARoundStoneTouchingAllFourSides)
{
  const QImage stone = LoadImage(GetParam().Alias).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(stone.isNull());
  ASSERT_EQ(stone.size(), QSize(100, 100));
  int touching = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      // Distance from the pixel centre to the image centre (50,50); within 48.5 the pixel must be
      // fully opaque, beyond 50.8 fully transparent, and the band between is left to antialiasing.
      const double r = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
      const int alpha = qAlpha(stone.pixel(x, y));
      if (r < 48.5) {
        ASSERT_EQ(alpha, 255) << x << "," << y;
      } else if (r > 50.8) {
        ASSERT_EQ(alpha, 0) << x << "," << y;
      }
    }
  }
  // Each side's middle pixels belong to the stone.
  for (const QPoint p : {QPoint(49, 0), QPoint(50, 0), QPoint(0, 49), QPoint(0, 50),
                         QPoint(99, 49), QPoint(99, 50), QPoint(49, 99), QPoint(50, 99)})
    touching += qAlpha(stone.pixel(p)) >= 128;
  EXPECT_EQ(touching, 8);
}

TEST_P(StoneTest, HasTheRightColour)
{
  const QImage stone = LoadImage(GetParam().Alias).convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 25; y < 75; ++y)
    for (int x = 25; x < 75; ++x)
      sum += qGray(stone.pixel(x, y));
  // Mean grey over the central 50 by 50 square (2500 pixels), away from the antialiased edge.
  const double mean = sum / 2500;
  if (GetParam().Dark)
    EXPECT_LT(mean, 90);
  else
    EXPECT_GT(mean, 170);
}

INSTANTIATE_TEST_SUITE_P(Stones, StoneTest,
                         testing::Values(TStoneCase{"pngfile/blackstone", true},
                                         TStoneCase{"pngfile/whitestone", false}));

TEST(ResultPictures, Are128Square)
{
  for (const char* alias : {"pngfile/success_png", "pngfile/failure_png"}) {
    SCOPED_TRACE(alias);
    const QImage image = LoadImage(alias);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(128, 128));
  }
}

} // namespace
