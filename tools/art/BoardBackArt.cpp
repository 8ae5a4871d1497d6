#include "ArtKit.h"
#include "Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kSize = 128;
const QColor kKeyColour(247, 181, 74);

struct TWoodNoise {
  TPeriodicNoise Warp{3, 2, 11};
  TPeriodicNoise Jitter{9, 1, 12};
  TPeriodicNoise Strength{9, 1, 15};
  TPeriodicNoise FineJitter{23, 1, 16};
  TPeriodicNoise Bands{3, 1, 13};
  TPeriodicNoise Fibres{kSize / 2, kSize / 32, 14};
};

// One set of growth rings crossing the tile `count` times: each ring brightens slowly and
// ends in a thin dark line, as the soft early wood of a year gives way to the hard late wood.
double Rings(double g, int count, const TPeriodicNoise& jitter)
{
  const double phase = g * count + 0.7 * jitter.At(g * count, 0);
  const double t = phase - std::floor(phase);
  // The dark line fades out again over the last few per cent, so no edge is a hard step.
  constexpr double kPeak = 0.93;
  return t < kPeak ? std::pow(t / kPeak, 10.0) : (1 - t) / (1 - kPeak);
}

// Straight-grained light wood: rings run top to bottom and wander very little. Every term
// repeats after 128 pixels in both directions, so the tile has no seam: the grain coordinate
// advances by exactly 1 across the tile and each ring set has a whole number of cycles in it.
double Brightness(const TWoodNoise& n, double x, double y)
{
  const double u = x / kSize;
  const double v = y / kSize;
  const double g = u + 0.012 * (n.Warp.At(u * 3, v * 2) - 0.5);
  const double coarse = Rings(g, 9, n.Jitter) * (0.4 + 0.8 * n.Strength.At(g * 9, 0));
  const double fine = Rings(g + 0.37, 23, n.FineJitter);
  const double band = n.Bands.At(g * 3, 0) - 0.5;
  const double fibre = n.Fibres.At(x / 2.0, y / 32.0) - 0.5;
  return -0.75 * coarse - 0.22 * fine + 0.45 * band + 0.10 * fibre;
}

} // namespace

/* The board masks stones against the colour of the tile's top-left pixel, and the rim of a
   stone keeps that colour blended in. So the tile is rolled to start at a pixel of average
   brightness and then shifted by the little it still misses: the top-left pixel is exactly
   the key colour, and the key colour is what the wood looks like on average. */
QImage DrawBoardBack()
{
  const TWoodNoise noise;
  std::vector<double> value(kSize * kSize);
  double sum = 0;
  // Four samples across each pixel smooth the thin ring lines.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      double b = 0;
      for (int k = 0; k < 4; ++k)
        b += Brightness(noise, x + (k + 0.5) / 4, y + 0.5);
      sum += value[y * kSize + x] = b / 4;
    }
  const double mean = sum / (kSize * kSize);

  int origin = 0;
  for (int i = 1; i < kSize * kSize; ++i)
    if (std::abs(value[i] - mean) < std::abs(value[origin] - mean))
      origin = i;
  const int ox = origin % kSize;
  const int oy = origin / kSize;

  const QColor dark(212, 138, 44);
  const QColor light(253, 206, 116);
  auto colourAt = [&](int x, int y) {
    const double t = value[((y + oy) % kSize) * kSize + (x + ox) % kSize] - mean;
    const QColor& end = t < 0 ? dark : light;
    const double k = std::min(1.0, std::abs(t) * 1.6);
    return std::array<double, 3>{kKeyColour.red() + (end.red() - kKeyColour.red()) * k,
                                 kKeyColour.green() + (end.green() - kKeyColour.green()) * k,
                                 kKeyColour.blue() + (end.blue() - kKeyColour.blue()) * k};
  };
  const auto first = colourAt(0, 0);
  const std::array<int, 3> key{kKeyColour.red(), kKeyColour.green(), kKeyColour.blue()};

  QImage image(kSize, kSize, QImage::Format_RGB32);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const auto c = colourAt(x, y);
      int rgb[3];
      for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(static_cast<int>(std::lround(c[i] - first[i] + key[i])), 0, 255);
      image.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
    }
  return image;
}
