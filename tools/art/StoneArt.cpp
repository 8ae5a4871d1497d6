#include "ArtKit.h"
#include "Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr int kSize = 100;
constexpr int kSub = 4; // subsamples per pixel and direction for the round edge

using TRgb = std::array<double, 3>;

struct TSurface {
  double Nx, Ny, Nz; // unit normal
  double R;          // distance from the centre, 0 .. 1
  double X, Y;       // position, -1 .. 1
};

// A go stone is a flattened lens, not a ball: the normal of the spheroid
// x² + y² + (z / k)² = 1 with k < 1 tilts quickly only near the rim.
TSurface SurfaceAt(double x, double y)
{
  constexpr double kFlat = 0.4;
  const double r2 = std::min(x * x + y * y, 0.9999);
  const double nz = std::sqrt(1 - r2) / kFlat;
  const double len = std::sqrt(x * x + y * y + nz * nz);
  return {x / len, y / len, nz / len, std::sqrt(r2), x, y};
}

struct TLight {
  double Diffuse;
  double Specular;
};

TLight Light(const TSurface& s, double shininess)
{
  // Light from the upper left and a little in front; the viewer looks straight down.
  constexpr double lx = -0.42, ly = -0.55, lz = 0.72;
  const double diffuse = std::max(0.0, s.Nx * lx + s.Ny * ly + s.Nz * lz);
  double hx = lx, hy = ly, hz = lz + 1;
  const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;
  const double specular = std::pow(std::max(0.0, s.Nx * hx + s.Ny * hy + s.Nz * hz), shininess);
  return {diffuse, specular};
}

// Renders a round stone: the colour of each pixel is the mean of its subsamples that fall on
// the stone, and its alpha the share of them that do, so the edge is smooth and the colour
// under a partly covered pixel is not darkened by the transparent outside.
QImage RenderStone(const std::function<TRgb(const TSurface&)>& shade)
{
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  const double half = kSize / 2.0;
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      TRgb sum{0, 0, 0};
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const double x = (px + (sx + 0.5) / kSub - half) / half;
          const double y = (py + (sy + 0.5) / kSub - half) / half;
          if (x * x + y * y > 1)
            continue;
          const TRgb c = shade(SurfaceAt(x, y));
          for (int i = 0; i < 3; ++i)
            sum[i] += c[i];
          ++inside;
        }
      if (inside == 0) {
        image.setPixel(px, py, qRgba(0, 0, 0, 0));
        continue;
      }
      auto channel = [&](int i) { return std::clamp(static_cast<int>(std::lround(sum[i] / inside)), 0, 255); };
      const int alpha = static_cast<int>(std::lround(255.0 * inside / (kSub * kSub)));
      image.setPixel(px, py, qRgba(channel(0), channel(1), channel(2), alpha));
    }
  return image;
}

// Darkening toward the rim, where a real stone curves away from the light and meets its
// own shadow; it also gives both stones a clear outline on a white board.
double RimShade(double r, double from, double depth)
{
  if (r <= from)
    return 1.0;
  const double t = (r - from) / (1 - from);
  return 1.0 - depth * t * t;
}

} // namespace

QImage DrawBlackStone()
{
  // Slate: nearly black and matte, with a broad soft sheen and a faint grain.
  const TPeriodicNoise grain(50, 50, 21);
  return RenderStone([&](const TSurface& s) {
    const TLight l = Light(s, 6.0);
    const double g = (grain.At((s.X + 1) * 25, (s.Y + 1) * 25) - 0.5) * 3.0;
    const double base = 16 + 22 * l.Diffuse + g;
    const double sheen = 75 * l.Specular;
    const double v = (base + sheen) * RimShade(s.R, 0.86, 0.35);
    return TRgb{v, v, v + 3};
  });
}

QImage DrawWhiteStone()
{
  // Clam shell: warm white with a brighter gloss and fine curved growth stripes.
  const TPeriodicNoise stripeNoise(40, 1, 22);
  return RenderStone([&](const TSurface& s) {
    const TLight l = Light(s, 28.0);
    // Stripes are arcs of circles around a point far below the stone.
    const double d = std::hypot(s.X - 0.35, s.Y - 3.2);
    const double phase = d * 12 + 2.5 * stripeNoise.At(d * 6, 0);
    const double stripe = std::pow(0.5 + 0.5 * std::sin(phase * 3.14159265358979), 4.0);
    const double diffuse = 0.80 + 0.20 * l.Diffuse;
    const double rim = RimShade(s.R, 0.80, 0.30);
    const double gloss = 90 * l.Specular;
    const TRgb base{241, 239, 230};
    TRgb c;
    for (int i = 0; i < 3; ++i)
      c[i] = (base[i] * diffuse - 4 * stripe) * rim + gloss;
    return c;
  });
}
