#include "ArtKit.h"
#include "IconParts.h"
#include "Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

using namespace IconParts;

/* Board cursors show what a click will put on the point under them, centred on the hot spot
   (15, 15), the centre of the glyph. Every glyph is dark with a white rim, so it stays
   visible over the wood, over black stones and over white stones. */
namespace {

constexpr double kC = 15.5; // centre of pixel (15, 15)
const QColor kCursorInk(20, 20, 20);

void Outlined(QPainter& p, const QPainterPath& shape, const QColor& fill)
{
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(shape);
}

void CursorStone(QPainter& p, bool black)
{
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kC, kC), 10.2, 10.2);
  Stone(p, QPointF(kC, kC), 9.5, black);
}

void Black(QPainter& p, int)
{
  CursorStone(p, true);
}

void White(QPainter& p, int)
{
  CursorStone(p, false);
}

void Empty(QPainter& p, int)
{
  // A stone rubbed away: a dashed ring with a small chequer inside.
  QPainterPath ring;
  ring.addEllipse(QPointF(kC, kC), 9, 9);
  QPainterPathStroker stroker;
  stroker.setWidth(2);
  stroker.setDashPattern({2.0, 1.5});
  Outlined(p, stroker.createStroke(ring), kCursorInk);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      p.fillRect(QRectF(kC - 4 + 2 * x, kC - 4 + 2 * y, 2, 2),
                 (x + y) % 2 ? QColor(120, 120, 120) : QColor(255, 255, 255));
}

void Label(QPainter& p, int)
{
  QPainterPath a;
  a.moveTo(kC - 7, kC + 9);
  a.lineTo(kC, kC - 9);
  a.lineTo(kC + 7, kC + 9);
  a.moveTo(kC - 4.2, kC + 3);
  a.lineTo(kC + 4.2, kC + 3);
  Outlined(p, Stroke(a, 2.6), kCursorInk);
}

void Mark(QPainter& p, int)
{
  QPainterPath x;
  x.moveTo(kC - 7, kC - 7);
  x.lineTo(kC + 7, kC + 7);
  x.moveTo(kC + 7, kC - 7);
  x.lineTo(kC - 7, kC + 7);
  Outlined(p, Stroke(x, 2.6), kCursorInk);
}

void Circle(QPainter& p, int)
{
  QPainterPath c;
  c.addEllipse(QPointF(kC, kC), 7.5, 7.5);
  Outlined(p, Stroke(c, 2.6), kCursorInk);
}

void Square(QPainter& p, int)
{
  QPainterPath s;
  s.addRect(QRectF(kC - 7, kC - 7, 14, 14));
  Outlined(p, Stroke(s, 2.6), kCursorInk);
}

void Triangle(QPainter& p, int)
{
  QPainterPath t;
  t.moveTo(kC, kC - 8.5);
  t.lineTo(kC + 8.5, kC + 6.5);
  t.lineTo(kC - 8.5, kC + 6.5);
  t.closeSubpath();
  Outlined(p, Stroke(t, 2.6), kCursorInk);
}

void Stop(QPainter& p, int)
{
  // No entry: a red ring crossed by a bar.
  QPainterPath ring;
  ring.addEllipse(QPointF(kC, kC), 8.5, 8.5);
  QPainterPath bar;
  bar.moveTo(kC - 6, kC - 6);
  bar.lineTo(kC + 6, kC + 6);
  QPainterPath sign = Stroke(ring, 3);
  sign.addPath(Stroke(bar, 3));
  Outlined(p, sign.simplified(), QColor(215, 30, 30));
}

} // namespace

const std::vector<TCursorSpec>& BoardCursors()
{
  static const std::vector<TCursorSpec> cursors{
    {"cur_black", QStringLiteral("黑棋下在这里"), QPoint(15, 15), Black},
    {"cur_white", QStringLiteral("白棋下在这里"), QPoint(15, 15), White},
    {"cur_empty", QStringLiteral("隐藏棋子"), QPoint(15, 15), Empty},
    {"cur_label", QStringLiteral("添加字符"), QPoint(15, 15), Label},
    {"cur_mark", QStringLiteral("添加交叉"), QPoint(15, 15), Mark},
    {"cur_circle", QStringLiteral("添加圆圈"), QPoint(15, 15), Circle},
    {"cur_square", QStringLiteral("添加方块"), QPoint(15, 15), Square},
    {"cur_triangle", QStringLiteral("添加三角"), QPoint(15, 15), Triangle},
    {"cur_stop", QStringLiteral("这里不能下"), QPoint(15, 15), Stop},
  };
  return cursors;
}

QImage RenderCursor(const TCursorSpec& cursor, int scale)
{
  QImage image = NewCanvas(32 * scale, 32 * scale);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  cursor.Paint(painter, scale);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
