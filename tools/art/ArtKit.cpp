/*
 * Shared drawing helpers for the art tools: a seeded random source, tiling value noise built from
 * it, a pen preset, a glyph painter for '#' rows, and a blank canvas maker. TPeriodicNoise fills
 * its lattice from one TArtRandom at construction, so the same seed and periods always give the
 * same noise.
 */
#include "ArtKit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TArtRandom::TArtRandom(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
}

double TArtRandom::Uniform()
{
  // splitmix64
  uint64_t z = (State += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits, the width of a double's mantissa, and scales them by 2^53, so the
  // result is always below 1.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

TPeriodicNoise::TPeriodicNoise(int periodX, int periodY, uint64_t seed)
  : PeriodX(periodX), PeriodY(periodY), Values(static_cast<size_t>(periodX) * periodY)
{
  // Values are filled row by row in one pass from a single source, so the table depends only on
  // the seed and the two periods.
  TArtRandom random(seed);
  for (double& v : Values)
    v = random.Uniform();
}

namespace {

double Fade(double t)
{
  // A quintic ease: 0 at 0, 1 at 1, with zero slope at both ends, so neighbouring cells join
  // without a visible crease.
  return t * t * t * (t * (t * 6 - 15) + 10);
}

int Wrap(int i, int period)
{
  // C++ % keeps the dividend's sign: Wrap(-1, 3) gives -1 % 3 = -1, then 2.
  const int m = i % period;
  return m < 0 ? m + period : m;
}

} // namespace

double TPeriodicNoise::At(double x, double y) const
{
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int x0 = Wrap(static_cast<int>(fx), PeriodX);
  const int y0 = Wrap(static_cast<int>(fy), PeriodY);
  // Wrapping x1 lets the last cell blend into the first, which is what makes the noise tile.
  const int x1 = Wrap(x0 + 1, PeriodX);
  const int y1 = Wrap(y0 + 1, PeriodY);
  const double tx = Fade(x - fx);
  const double ty = Fade(y - fy);
  auto v = [&](int i, int j) { return Values[static_cast<size_t>(j) * PeriodX + i]; };
  const double top = v(x0, y0) + (v(x1, y0) - v(x0, y0)) * tx;
  const double bottom = v(x0, y1) + (v(x1, y1) - v(x0, y1)) * tx;
  // Bilinear blend of the four corners; since each corner is in [0, 1), the result stays in [0,
  // 1].
  return top + (bottom - top) * ty;
}

QPen ArtPen(const QColor& colour, double width)
{
  QPen pen(colour, width);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void PaintPixelGlyph(QPainter& painter, QPointF origin, const std::vector<const char*>& rows,
                     const QColor& colour)
{
  // Rows may differ in length; each is read up to its own terminating '\0'.
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; rows[r][c] != '\0'; ++c)
      if (rows[r][c] == '#')
        painter.fillRect(QRectF(origin.x() + c, origin.y() + static_cast<double>(r), 1, 1),
                         colour);
}

QImage NewCanvas(int width, int height)
{
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}
