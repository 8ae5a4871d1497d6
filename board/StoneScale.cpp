#include "StoneScale.h"

#include <cstdint>
#include <vector>

namespace {

// One target pixel's share of the source pixels along one axis; all weights of one target
// pixel add up to the axis' common denominator.
struct TTap {
  int First = 0;               // first source pixel
  std::vector<int> Weights;    // for First, First + 1, ...
};

struct TAxis {
  std::vector<TTap> Taps;
  std::int64_t Denominator = 1;
};

TAxis MakeAxis(int source, int target) {
  TAxis axis;
  axis.Taps.resize(target);
  if (target <= source) {
    // Box filter: target pixel x covers [x * source, (x + 1) * source) and source pixel i
    // covers [i * target, (i + 1) * target), both measured in 1 / (source * target) units.
    axis.Denominator = source;
    for (int x = 0; x < target; ++x) {
      const int from = x * source, to = from + source;
      TTap& tap = axis.Taps[x];
      tap.First = from / target;
      for (int i = tap.First; i * target < to; ++i)
        tap.Weights.push_back(std::min(to, (i + 1) * target) - std::max(from, i * target));
    }
  } else {
    // Bilinear: the centre of target pixel x lies at source coordinate
    // ((2x + 1) * source - target) / (2 * target), measured from the first pixel's centre.
    const int d = 2 * target;
    axis.Denominator = d;
    for (int x = 0; x < target; ++x) {
      const int u = (2 * x + 1) * source - target;
      int i = u >= 0 ? u / d : -1;
      int r = u - i * d;
      if (i < 0) {
        i = 0;
        r = 0;
      } else if (i >= source - 1) {
        i = source - 1;
        r = 0;
      }
      TTap& tap = axis.Taps[x];
      tap.First = i;
      tap.Weights = r == 0 ? std::vector<int>{d} : std::vector<int>{d - r, r};
    }
  }
  return axis;
}

}  // namespace

QImage ScaleAreaAverage(const QImage& source, int width, int height) {
  const QImage src = source.convertToFormat(QImage::Format_RGB32);
  const int sw = src.width(), sh = src.height();
  QImage out(width, height, QImage::Format_RGB32);
  if (sw == 0 || sh == 0 || width <= 0 || height <= 0)
    return out;
  const TAxis ax = MakeAxis(sw, width);
  const TAxis ay = MakeAxis(sh, height);

  // Horizontal pass into sums scaled by ax.Denominator, three channels a pixel.
  std::vector<std::int64_t> rows(static_cast<size_t>(sh) * width * 3);
  for (int y = 0; y < sh; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    std::int64_t* dst = &rows[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      const TTap& tap = ax.Taps[x];
      std::int64_t r = 0, g = 0, b = 0;
      for (size_t k = 0; k < tap.Weights.size(); ++k) {
        const QRgb p = line[tap.First + static_cast<int>(k)];
        r += std::int64_t(tap.Weights[k]) * qRed(p);
        g += std::int64_t(tap.Weights[k]) * qGreen(p);
        b += std::int64_t(tap.Weights[k]) * qBlue(p);
      }
      dst[3 * x] = r;
      dst[3 * x + 1] = g;
      dst[3 * x + 2] = b;
    }
  }

  // Vertical pass and rounding to the nearest value.
  const std::int64_t den = ax.Denominator * ay.Denominator;
  for (int y = 0; y < height; ++y) {
    const TTap& tap = ay.Taps[y];
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      std::int64_t c[3] = {0, 0, 0};
      for (size_t k = 0; k < tap.Weights.size(); ++k) {
        const std::int64_t* s = &rows[(static_cast<size_t>(tap.First + static_cast<int>(k)) * width + x) * 3];
        for (int ch = 0; ch < 3; ++ch)
          c[ch] += tap.Weights[k] * s[ch];
      }
      line[x] = qRgb(int((c[0] + den / 2) / den), int((c[1] + den / 2) / den), int((c[2] + den / 2) / den));
    }
  }
  return out;
}
