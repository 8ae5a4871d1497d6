/*
 * Draws the two result pictures on 128 x 128 canvases: a coloured badge with a soft shadow, white
 * rim and gloss, then a white symbol with its own shadow on top, with gold stars added for
 * success. Badge, the symbol and the stars paint in that order onto one painter, so later shapes
 * cover earlier ones, and the painter is ended before Finish converts the image.
 */
#include "ArtKit.h"
#include "IconParts.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using IconParts::Stroke;

namespace {

constexpr double kPi = 3.14159265358979;

// A round badge with a soft shadow, a white rim and a glossy top, in the given colours.
void Badge(QPainter& p, const QColor& light, const QColor& dark)
{
  const QPointF c(64, 62);
  const double r = 50;
  // The shadow is centred 6 pixels below the badge. Below the 0.80 stop a Qt gradient keeps the
  // first stop's colour, so the inner part stays at alpha 70 and only the outer ring, radius 48 to
  // 60, fades to clear.
  QRadialGradient shadow(QPointF(64, 68), 60);
  shadow.setColorAt(0.80, QColor(0, 0, 0, 70));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(64, 68), 60, 60);

  p.setBrush(Qt::white);
  // The white disc is 5 pixels wider than the body drawn over it, which leaves a white ring of
  // that width.
  p.drawEllipse(c, r + 5, r + 5);
  // The focal point 18 pixels left of and 22 pixels above the centre puts the light colour toward
  // the upper left.
  QRadialGradient body(c, r, QPointF(c.x() - 18, c.y() - 22));
  body.setColorAt(0, light);
  body.setColorAt(1, dark);
  p.setBrush(body);
  p.drawEllipse(c, r, r);

  QPainterPath gloss;
  gloss.addEllipse(QRectF(c.x() - 36, c.y() - 46, 72, 40));
  // The gloss ellipse spans y 16 to 56, and the shine fades over exactly that span, from alpha 110
  // at its top to clear at its bottom.
  QLinearGradient shine(0, c.y() - 46, 0, c.y() - 6);
  shine.setColorAt(0, QColor(255, 255, 255, 110));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.drawPath(gloss);
}

// A five-pointed star centred at c.
QPainterPath Star(QPointF c, double outer, double turn)
{
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten points alternate between tips and inner corners at 0.45 of the outer radius, each 36
    // degrees on. The minus pi/2 puts the first tip straight up when turn is 0, and turn rotates
    // the star in radians.
    const double r = i % 2 ? outer * 0.45 : outer;
    const double a = turn + i * kPi / 5 - kPi / 2;
    const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    i == 0 ? star.moveTo(q) : star.lineTo(q);
  }
  star.closeSubpath();
  return star;
}

void WhiteSymbol(QPainter& p, const QPainterPath& line)
{
  const QPainterPath shape = Stroke(line, 15, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  // The same shape, moved 3 pixels down at alpha 45, is drawn first as a drop shadow under the
  // white symbol.
  p.drawPath(shape.translated(0, 3));
  p.setBrush(Qt::white);
  p.drawPath(shape);
}

QImage Finish(QImage image)
{
  return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage DrawSuccessPicture()
{
  QImage image = NewCanvas(128, 128);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Badge(p, QColor(120, 226, 110), QColor(26, 150, 60));
  QPainterPath tick;
  tick.moveTo(38, 63);
  tick.lineTo(56, 81);
  tick.lineTo(91, 44);
  WhiteSymbol(p, tick);
  // Three gold stars to celebrate.
  const struct {
    double X, Y, R, Turn;
  } stars[3] = {{18, 18, 13, -0.2}, {111, 22, 10, 0.25}, {113, 104, 8, 0.1}};
  for (const auto& s : stars) {
    p.setPen(QPen(QColor(210, 120, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 212, 50));
    p.drawPath(Star(QPointF(s.X, s.Y), s.R, s.Turn));
  }
  p.end();
  return Finish(image);
}

QImage DrawFailurePicture()
{
  QImage image = NewCanvas(128, 128);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A warm coral rather than an alarm red: wrong, but nothing bad happened.
  Badge(p, QColor(255, 140, 110), QColor(214, 58, 44));
  QPainterPath cross;
  // Two separate subpaths that cross at (64, 62), the badge centre.
  cross.moveTo(45, 43);
  cross.lineTo(83, 81);
  cross.moveTo(83, 43);
  cross.lineTo(45, 81);
  WhiteSymbol(p, cross);
  p.end();
  return Finish(image);
}
