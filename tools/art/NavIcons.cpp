#include "IconPainters.h"
#include "IconParts.h"

#include <QPainter>
#include <QPainterPath>

using namespace IconParts;

namespace {

QBrush NavBrush()
{
  return Gradient(kNavLight, kNavDark, 2, 14);
}

QBrush BranchBrush()
{
  return Gradient(kBranchLight, kBranchDark, 1, 15);
}

// A triangle pointing right (or left when mirrored) with 45-degree flanks: its base is the
// column x, it spans rows top .. top + 2 * width.
QPainterPath Triangle(double x, double top, double width, bool left)
{
  QPainterPath t;
  const double tipX = left ? x - width : x + width;
  t.moveTo(x, top);
  t.lineTo(tipX, top + width);
  t.lineTo(x, top + 2 * width);
  t.closeSubpath();
  return t;
}

void FillNav(QPainter& p, const QPainterPath& path)
{
  p.setPen(Qt::NoPen);
  p.setBrush(NavBrush());
  p.drawPath(path);
}

// A page on the left with a vertical arrow at the bottom right.
void PageWithArrow(QPainter& p, bool up)
{
  Page(p, QRectF(1, 1, 11, 14), 5);
  QPainterPath arrow;
  if (up) {
    arrow.addPath(ArrowHead(QPointF(12, 5), 0, -1, 4));
    arrow.addRect(QRectF(10.5, 8.5, 3, 7));
  } else {
    arrow.addPath(ArrowHead(QPointF(12, 16), 0, 1, 4));
    arrow.addRect(QRectF(10.5, 5, 3, 7.5));
  }
  FillWithHalo(p, arrow.simplified(), NavBrush(), 1);
}

} // namespace

namespace IconPainters {

void BackList(QPainter& p, int)
{
  // A hooked arrow back to the left: along the top, round the right, back along the bottom.
  QPainterPath hook;
  hook.moveTo(5, 6);
  hook.lineTo(10, 6);
  hook.arcTo(QRectF(6.5, 6, 7, 7), 90, -180);
  hook.lineTo(5, 13);
  QPainterPath arrow = Stroke(hook, 2);
  arrow.addPath(ArrowHead(QPointF(0.5, 6), -1, 0, 5));
  FillNav(p, arrow.simplified());
}

void PrevGos(QPainter& p, int)
{
  PageWithArrow(p, true);
}

void NextGos(QPainter& p, int)
{
  PageWithArrow(p, false);
}

void Restudy(QPainter& p, int)
{
  // A page with a green arrow going round on it: the study starts over.
  Page(p, QRectF(2, 1, 12, 15), 0);
  QPainterPath arc;
  arc.arcMoveTo(QRectF(4.5, 5.5, 7, 7), 60);
  arc.arcTo(QRectF(4.5, 5.5, 7, 7), 60, 290);
  QPainterPath arrow = Stroke(arc, 1.8);
  arrow.addPath(ArrowHead(QPointF(11.9, 6.3), 0.17, -1, 2.7));
  FillWithHalo(p, arrow.simplified(), BranchBrush(), 0);
}

void GoToHead(QPainter& p, int)
{
  QPainterPath s = Triangle(12, 2, 6, true);
  s.addRect(QRectF(4, 2, 2, 12));
  FillNav(p, s);
}

void FastRewind(QPainter& p, int)
{
  QPainterPath s = Triangle(13, 3, 5, true);
  s.addPath(Triangle(8, 3, 5, true));
  FillNav(p, s);
}

void GoToPrev(QPainter& p, int)
{
  FillNav(p, Triangle(11, 2, 6, true));
}

void GoToNext(QPainter& p, int)
{
  FillNav(p, Triangle(5, 2, 6, false));
}

void FastForward(QPainter& p, int)
{
  QPainterPath s = Triangle(3, 3, 5, false);
  s.addPath(Triangle(8, 3, 5, false));
  FillNav(p, s);
}

void GoToTail(QPainter& p, int)
{
  QPainterPath s = Triangle(4, 2, 6, false);
  s.addRect(QRectF(10, 2, 2, 12));
  FillNav(p, s);
}

namespace {

// The main line of the game tree: a grey trunk with two moves on it.
void Trunk(QPainter& p)
{
  p.fillRect(QRectF(3, 1, 1, 14), QColor(150, 150, 150));
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(200, 200, 200));
  p.drawEllipse(QPointF(3.5, 3.5), 2, 2);
  p.drawEllipse(QPointF(3.5, 12.5), 2, 2);
}

} // namespace

void GoToParent(QPainter& p, int)
{
  Trunk(p);
  // Up the side branch and back across to the trunk it came from.
  QPainterPath line;
  line.moveTo(12, 15);
  line.lineTo(12, 7);
  line.quadTo(12, 3.5, 8.5, 3.5);
  QPainterPath s = Stroke(line, 2);
  s.addPath(ArrowHead(QPointF(5, 3.5), -1, 0, 4));
  FillWithHalo(p, s.simplified(), BranchBrush(), 0);
}

void GoToNextBranch(QPainter& p, int)
{
  Trunk(p);
  QPainterPath line;
  line.moveTo(5, 3.5);
  line.quadTo(11.5, 3.5, 11.5, 9);
  QPainterPath s = Stroke(line, 2);
  s.addPath(ArrowHead(QPointF(11.5, 15), 0, 1, 5));
  FillWithHalo(p, s.simplified(), BranchBrush(), 0);
}

void GoToPrevBranch(QPainter& p, int)
{
  Trunk(p);
  QPainterPath line;
  line.moveTo(5, 12.5);
  line.quadTo(11.5, 12.5, 11.5, 7);
  QPainterPath s = Stroke(line, 2);
  s.addPath(ArrowHead(QPointF(11.5, 1), 0, -1, 5));
  FillWithHalo(p, s.simplified(), BranchBrush(), 0);
}

void GosInfo(QPainter& p, int)
{
  Page(p, QRectF(1, 1, 12, 15), 6);
  // A blue "i" badge in the lower right corner.
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Gradient(kNavLight, kNavDark, 8, 16));
  p.drawEllipse(QRectF(8, 8, 8, 8));
  p.fillRect(QRectF(11.5, 9.5, 1, 1), Qt::white);
  p.fillRect(QRectF(11.5, 11, 1, 3.5), Qt::white);
}

void TestAnswer(QPainter& p, int)
{
  Page(p, QRectF(1, 1, 12, 15), 0);
  // Three answers, the first two ticked red as a teacher marks a test.
  for (int i = 0; i < 3; ++i)
    p.fillRect(QRectF(3, 4.5 + 3.5 * i, 4, 1), kPageText);
  QPainterPath tick;
  tick.moveTo(7.5, 10.5);
  tick.lineTo(10, 13);
  tick.lineTo(15, 6);
  FillWithHalo(p, Stroke(tick, 2, true), kMark, 1);
}

} // namespace IconPainters
