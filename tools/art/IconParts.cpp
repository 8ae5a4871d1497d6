/*
 * Drawing helpers shared by the icon and cursor painters, on a 16-unit grid unless a box is passed
 * in. Page, Stone, Folder and FillWithHalo set pen and brush on the painter and leave them set, so
 * the next drawing step has to set its own. Stroke and ArrowHead only build paths and leave
 * drawing to the caller. Gradient returns a brush whose coordinates are in painter units.
 */
#include "IconParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace IconParts {

QBrush Gradient(const QColor& light, const QColor& dark, double top, double bottom)
{
  // The gradient runs vertically from y = top to y = bottom in painter coordinates and is padded
  // beyond them.
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  return QBrush(g);
}

void Page(QPainter& p, const QRectF& r, int lines)
{
  const double fold = 3;
  // Insetting by half a unit puts the 1-unit outline on the centres of the box's outer pixels.
  const double l = r.left() + 0.5, t = r.top() + 0.5, rt = r.right() - 0.5, b = r.bottom() - 0.5;
  QPainterPath sheet;
  sheet.moveTo(l, t);
  sheet.lineTo(rt - fold, t);
  sheet.lineTo(rt, t + fold);
  sheet.lineTo(rt, b);
  sheet.lineTo(l, b);
  sheet.closeSubpath();
  p.setPen(QPen(kPageEdge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kPageFill);
  p.drawPath(sheet);
  QPainterPath corner;
  corner.moveTo(rt - fold, t);
  corner.lineTo(rt - fold, t + fold);
  corner.lineTo(rt, t + fold);
  p.setBrush(kPageFold);
  p.drawPath(corner);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < lines; ++i) {
    // Text lines are placed every 2 rows from top + 4 and stop once they would pass bottom - 3.
    // The first line is shorter to clear the fold. For a 16-unit box it is 9 units long.
    const double y = r.top() + 4 + 2 * i;
    if (y > r.bottom() - 3)
      break;
    const double right = i == 0 ? rt - fold - 1 : rt - 1.5;
    p.fillRect(QRectF(r.left() + 2, y, right - r.left() - 2.5, 1), kPageText);
  }
}

void Stone(QPainter& p, QPointF c, double r, bool black, double edge)
{
  // The focal point sits up and to the left of centre, by 0.35 r and 0.4 r, which gives the
  // highlight.
  QRadialGradient g(c, r, QPointF(c.x() - r * 0.35, c.y() - r * 0.4));
  if (black) {
    g.setColorAt(0, QColor(120, 120, 124));
    g.setColorAt(0.55, QColor(40, 40, 42));
    g.setColorAt(1, QColor(12, 12, 12));
    p.setPen(QPen(QColor(0, 0, 0), edge));
  } else {
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(238, 237, 232));
    g.setColorAt(1, QColor(200, 199, 192));
    p.setPen(QPen(QColor(105, 105, 105), edge));
  }
  p.setBrush(g);
  // The radius is reduced by half the pen width so the outline's outer edge lands at r.
  p.drawEllipse(c, r - edge / 2, r - edge / 2);
}

void Folder(QPainter& p, bool open)
{
  const QPen edge(kFolderEdge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  p.setPen(edge);
  QPainterPath back;
  back.moveTo(1.5, 13.5);
  back.lineTo(1.5, 2.5);
  back.lineTo(6.5, 2.5);
  back.lineTo(7.5, 3.5);
  back.lineTo(13.5, 3.5);
  back.lineTo(13.5, 13.5);
  back.closeSubpath();
  p.setBrush(Gradient(kFolderFront, kFolderBack, 2, 14));
  p.drawPath(back);
  // The open folder draws its sheet and front flap over the back. The closed one instead draws a
  // flat front rectangle.
  if (open) {
    // A sheet sticks out of the open folder, and the front flap falls forward.
    p.setBrush(Qt::white);
    p.setPen(QPen(kPageEdge, 1));
    p.drawRect(QRectF(3.5, 4.5, 9, 5));
    p.setPen(edge);
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4.0, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13.0, 13.5);
    front.closeSubpath();
    p.setBrush(Gradient(QColor(252, 222, 130), kFolderFront, 7, 14));
    p.drawPath(front);
  } else {
    p.setBrush(Gradient(QColor(252, 222, 130), kFolderFront, 5, 14));
    p.drawRect(QRectF(1.5, 5.5, 12, 8));
  }
}

QPainterPath Stroke(const QPainterPath& path, double width, bool roundCaps)
{
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
  s.setJoinStyle(roundCaps ? Qt::RoundJoin : Qt::MiterJoin);
  // Simplifying merges overlapping parts of the stroke outline so the result fills as a single
  // shape.
  return s.createStroke(path).simplified();
}

void FillWithHalo(QPainter& p, const QPainterPath& path, const QBrush& brush, double halo)
{
  if (halo > 0) {
    // The halo pen is 2 * halo wide and centred on the path edge, so white extends halo units
    // beyond the shape.
    p.setPen(QPen(Qt::white, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPath(path);
}

QPainterPath ArrowHead(QPointF tip, double dx, double dy, double len)
{
  // Normalising the direction makes len the true distance from the tip to the base.
  const double n = std::hypot(dx, dy);
  dx /= n;
  dy /= n;
  const QPointF back(tip.x() - dx * len, tip.y() - dy * len);
  // The side offset is perpendicular and has length len, so the base is 2 * len wide and the
  // flanks meet the axis at 45 degrees.
  const QPointF side(-dy * len, dx * len);
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(back + side);
  head.lineTo(back - side);
  head.closeSubpath();
  return head;
}

} // namespace IconParts
