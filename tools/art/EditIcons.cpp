#include "ArtKit.h"
#include "IconPainters.h"
#include "IconParts.h"

#include <QPainter>
#include <QPainterPath>

using namespace IconParts;

namespace IconPainters {

void ShowNumber(QPainter& p, int)
{
  // The move numbers 1 and 2, as drawn on the stones.
  const QColor ink(30, 70, 150);
  PaintPixelGlyph(p, QPointF(2, 3),
                  {".##.", "###.", ".##.", ".##.", ".##.", ".##.", ".##.", ".##.", "####"}, ink);
  PaintPixelGlyph(p, QPointF(8, 3),
                  {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "##....",
                   "######"},
                  ink);
}

void Pass(QPainter& p, int)
{
  // A raised open hand: "I pass".
  const QColor skin(250, 212, 170);
  const QColor edge(170, 100, 50);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(4, 7, 9, 8.5), 2.5, 2.5);
  const double fingerTops[4] = {3.5, 1.5, 1.5, 3};
  for (int i = 0; i < 4; ++i)
    hand.addRoundedRect(QRectF(4 + 2.25 * i, fingerTops[i], 2.25, 10), 1.1, 1.1);
  QPainterPath thumb;
  thumb.moveTo(5.5, 12.5);
  thumb.lineTo(2, 8);
  hand.addPath(Stroke(thumb, 2.6, true));
  hand = hand.simplified();
  p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(skin);
  p.drawPath(hand);
  // The gaps between the fingers.
  p.setPen(QPen(edge, 0.8, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(4 + 2.25 * i, fingerTops[i] + 1.5), QPointF(4 + 2.25 * i, 8.5));
}

void Open(QPainter& p, int)
{
  Folder(p, true);
}

void AddMove(QPainter& p, int)
{
  // Black, then white, then black again: two stones with arrows turning between them.
  Stone(p, QPointF(5, 5), 4, true);
  Stone(p, QPointF(11, 11), 4, false);
  QPainterPath a;
  a.moveTo(10, 1.8);
  a.quadTo(14, 2, 14.2, 5.5);
  QPainterPath b;
  b.moveTo(6, 14.2);
  b.quadTo(2, 14, 1.8, 10.5);
  QPainterPath arrows = Stroke(a, 1.4);
  arrows.addPath(Stroke(b, 1.4));
  arrows.addPath(ArrowHead(QPointF(14.2, 7.8), 0, 1, 2.5));
  arrows.addPath(ArrowHead(QPointF(1.8, 8.2), 0, -1, 2.5));
  FillWithHalo(p, arrows.simplified(), Gradient(kNavLight, kNavDark, 1, 15), 0);
}

void AddBlack(QPainter& p, int)
{
  Stone(p, QPointF(8, 8), 6.5, true);
}

void AddWhite(QPainter& p, int)
{
  Stone(p, QPointF(8, 8), 6.5, false);
}

void AddLabel(QPainter& p, int)
{
  PaintPixelGlyph(p, QPointF(3, 3),
                  {"....##....", "...####...", "...#..#...", "..##..##..", "..##..##..",
                   ".########.", ".##....##.", "##......##", "##......##"},
                  kMark);
}

void AddMark(QPainter& p, int)
{
  QPainterPath x;
  x.moveTo(3.5, 3.5);
  x.lineTo(12.5, 12.5);
  x.moveTo(12.5, 3.5);
  x.lineTo(3.5, 12.5);
  FillWithHalo(p, Stroke(x, 2.2).simplified(), kMark, 0);
}

void AddCircle(QPainter& p, int)
{
  p.setPen(QPen(kMark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(8, 8), 5, 5);
}

void AddSquare(QPainter& p, int)
{
  p.setPen(ArtPen(kMark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(4, 4, 8, 8));
}

void AddTriangle(QPainter& p, int)
{
  QPainterPath t;
  t.moveTo(8, 3);
  t.lineTo(13.5, 13);
  t.lineTo(2.5, 13);
  t.closeSubpath();
  p.setPen(ArtPen(kMark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(t);
}

void AddEmpty(QPainter& p, int)
{
  // A chequered square, the usual sign of "nothing here".
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      p.fillRect(QRectF(2 + 2 * x, 2 + 2 * y, 2, 2),
                 (x + y) % 2 ? QColor(190, 190, 190) : QColor(255, 255, 255));
  p.setPen(ArtPen(QColor(100, 100, 100), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void GuessNext(QPainter& p, int)
{
  Stone(p, QPointF(4.5, 11.5), 4, true);
  Stone(p, QPointF(11.5, 11.5), 4, false);
  PaintPixelGlyph(p, QPointF(5, 0),
                  {".####.", "##..##", "....##", "...##.", "..##..", "......", "..##.."},
                  QColor(230, 120, 0));
}

void FolderClosed(QPainter& p, int)
{
  Folder(p, false);
}

void FolderOpen(QPainter& p, int)
{
  Folder(p, true);
}

void Record(QPainter& p, int)
{
  // A little board with a few stones: one game record.
  p.setPen(ArtPen(QColor(150, 95, 30), 1));
  p.setBrush(Gradient(QColor(250, 205, 120), QColor(232, 168, 70), 1, 15));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  const QColor line(120, 80, 30);
  for (int i = 0; i < 3; ++i) {
    p.fillRect(QRectF(4 + 4 * i, 3, 1, 10), line);
    p.fillRect(QRectF(3, 4 + 4 * i, 10, 1), line);
  }
  Stone(p, QPointF(4.5, 4.5), 2.5, true);
  Stone(p, QPointF(8.5, 8.5), 2.5, false);
  Stone(p, QPointF(12.5, 8.5), 2.5, true);
}

} // namespace IconPainters
