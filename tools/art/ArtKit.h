#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>

#include <cstdint>
#include <vector>

class QPainter;

// A small random source with a fixed algorithm, so every run draws the same pictures on any
// machine (the standard distributions may differ between library versions).
class TArtRandom {
public:
  explicit TArtRandom(uint64_t seed);
  // Next value, uniform in [0, 1).
  double Uniform();

private:
  uint64_t State;
};

// Smooth value noise that repeats every PeriodX by PeriodY lattice cells, so a texture built
// from it tiles without seams.
class TPeriodicNoise {
public:
  TPeriodicNoise(int periodX, int periodY, uint64_t seed);
  // Noise in [0, 1] at lattice coordinates (x, y); wraps in both directions.
  double At(double x, double y) const;

private:
  int PeriodX;
  int PeriodY;
  std::vector<double> Values;
};


// A square-capped, mitre-joined pen whose width is in the painter's own units.
QPen ArtPen(const QColor& colour, double width = 1.0);

// Fills one unit square per '#' of the rows (top to bottom), starting at origin: small
// glyphs that stay sharp at 16 pixels.
void PaintPixelGlyph(QPainter& painter, QPointF origin, const std::vector<const char*>& rows,
                     const QColor& colour);

// A new transparent image of the given size, ready for antialiased painting.
QImage NewCanvas(int width, int height);
