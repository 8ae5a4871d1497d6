/*
 * Painters for the board-editing tool-bar images and the folder-tree images. Each one draws on the
 * 16-unit grid through a painter the caller has already scaled. Most ignore the scale argument;
 * Pass and AddLabel use it to switch to a pixel drawing at 16 px. The shapes are built from the
 * shared IconParts pieces (stones, strokes, folders, gradients) and from the pixel glyphs and pens
 * of ArtKit.
 */
#include "ArtKit.h"
#include "IconPainters.h"
#include "IconParts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <string>
#include <vector>

using namespace IconParts;

namespace IconPainters {

void ShowNumber(QPainter& p, int)
{
  // The move numbers 1 and 2, as drawn on the stones.
  const QColor ink(30, 70, 150);
  // The digit 1 at column 2 and the 6-column digit 2 at column 8, both starting at row 3.
  PaintPixelGlyph(p, QPointF(2, 3),
                  {".##.", "###.", ".##.", ".##.", ".##.", ".##.", ".##.", ".##.", "####"}, ink);
  PaintPixelGlyph(p, QPointF(8, 3),
                  {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "##....",
                   "######"},
                  ink);
}

void Pass(QPainter& p, int scale)
{
  // A raised open hand: "I pass".
  const QColor skin(250, 212, 170);
  const QColor shade(236, 184, 140);
  const QColor edge(168, 98, 48);
  // At scale 1 the hand is built in a 16 x 16 character map: 'o' for outline, 's' for skin, 'd'
  // for shade and '.' for empty.
  if (scale == 1) {
    // At 16 pixels only a pixel drawing keeps four fingers apart.
    std::vector<std::string> m(16, std::string(16, '.'));
    auto set = [&](int x, int y, char c) { m[y][x] = c; };
    // Each finger has a two-pixel outline cap, then rows down to 9 of outline, skin, skin, outline
    // from f[0] - 1 to f[0] + 2. With starts 4, 7, 10 and 13, neighbouring fingers share outline
    // columns 6, 9 and 12.
    const int fingers[4][2] = {{4, 3}, {7, 1}, {10, 2}, {13, 4}}; // first skin column, top row
    for (const auto& f : fingers) {
      set(f[0], f[1], 'o');
      set(f[0] + 1, f[1], 'o');
      for (int r = f[1] + 1; r <= 9; ++r) {
        set(f[0] - 1, r, 'o');
        set(f[0], r, 's');
        set(f[0] + 1, r, 's');
        set(f[0] + 2, r, 'o');
      }
    }
    // The palm spans rows 10 to 14 and columns 3 to 15, outlined at both sides and shaded in rows
    // 13 and 14.
    for (int r = 10; r <= 14; ++r)
      for (int x = 3; x <= 15; ++x)
        set(x, r, x == 3 || x == 15 ? 'o' : r >= 13 ? 'd' : 's');
    for (int x = 4; x <= 14; ++x)
      set(x, 15, 'o');
    // The thumb, up and out to the left.
    const char* thumb[] = {".oo.", "osso", "osss", ".oss", ".oss", "..os", "...o"};
    // The thumb is written after the palm, so its non-'.' cells overwrite palm cells in columns 0
    // to 3 of rows 7 to 13.
    for (int r = 0; r < 7; ++r)
      for (int x = 0; x < 4; ++x)
        if (thumb[r][x] != '.')
          set(x, 7 + r, thumb[r][x]);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const char c = m[y][x];
        if (c != '.')
          p.fillRect(QRectF(x, y, 1, 1), c == 'o' ? edge : c == 'd' ? shade : skin);
      }
    return;
  }
  // At scale 2 the hand is one path: the palm united with four 3-unit fingers whose top edges come
  // from tops.
  const double tops[4] = {3, 1, 2, 4};
  QPainterPath hand;
  hand.addRoundedRect(QRectF(3.5, 8, 12, 7.5), 2.2, 2.2);
  for (int i = 0; i < 4; ++i) {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(3.5 + 3 * i, tops[i], 3, 11), 1.5, 1.5);
    hand = hand.united(finger);
  }
  QPainterPath thumb;
  thumb.moveTo(4.8, 12.2);
  thumb.lineTo(1.6, 8.2);
  // A round-capped stroke from the palm up to the left makes the thumb.
  hand = hand.united(Stroke(thumb, 2.8, true));
  p.setPen(QPen(edge, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Gradient(skin, shade, 8, 16));
  p.drawPath(hand);
  // Draws finger separations from 1.5 below the lower of the two neighbouring tops down to 9.5.
  // For i = 1, tops 3 and 1 give a start at 4.5.
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(3.5 + 3 * i, std::max(tops[i - 1], tops[i]) + 1.5), QPointF(3.5 + 3 * i, 9.5));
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
  // Each curve ends where its arrowhead's base lies. The head at y 8.2 pointing down with length
  // 2.7 has its base at 5.5, the end of curve a. Likewise 7.8 + 2.7 = 10.5 for curve b.
  QPainterPath a;
  a.moveTo(10, 1.8);
  a.quadTo(14, 2, 14.2, 5.5);
  QPainterPath b;
  b.moveTo(6, 14.2);
  b.quadTo(2, 14, 1.8, 10.5);
  QPainterPath arrows = Stroke(a, 1.6);
  arrows.addPath(Stroke(b, 1.6));
  arrows.addPath(ArrowHead(QPointF(14.2, 8.2), 0, 1, 2.7));
  arrows.addPath(ArrowHead(QPointF(1.8, 7.8), 0, -1, 2.7));
  // A halo of 0 means no white outline. Simplifying merges the curves and heads into one fill.
  FillWithHalo(p, arrows.simplified(), kNavDark, 0);
}

void AddBlack(QPainter& p, int)
{
  Stone(p, QPointF(8, 8), 6.5, true);
}

void AddWhite(QPainter& p, int)
{
  Stone(p, QPointF(8, 8), 6.5, false);
}

void AddLabel(QPainter& p, int scale)
{
  // At 16 px the letter is a pixel glyph. At 32 px it is drawn as strokes.
  if (scale == 1) {
    PaintPixelGlyph(p, QPointF(3, 3),
                    {"...###...", "...###...", "..##.##..", "..##.##..", ".##...##.", ".#######.",
                     "##.....##", "##.....##", "##.....##"},
                    kMark);
    return;
  }
  QPainterPath a;
  a.moveTo(3.2, 12.5);
  a.lineTo(8, 2.8);
  a.lineTo(12.8, 12.5);
  a.moveTo(5.2, 9.2);
  a.lineTo(10.8, 9.2);
  FillWithHalo(p, Stroke(a, 2).simplified(), kMark, 0);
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
  t.lineTo(13.2, 12);
  t.lineTo(2.8, 12);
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
  // Coordinates of 1.5 put the 1-unit outline on pixel centres, so it stays crisp at 16 px.
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void GuessNext(QPainter& p, int)
{
  Stone(p, QPointF(4.5, 11.5), 4, true);
  Stone(p, QPointF(11.5, 11.5), 4, false);
  // The orange glyph sits at the top, above the two stones.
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
  // A little board with a black and a white stone: one game record.
  p.setPen(ArtPen(QColor(150, 95, 30), 1));
  p.setBrush(Gradient(QColor(250, 205, 120), QColor(232, 168, 70), 1, 15));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  const QColor line(120, 80, 30);
  // Grid lines are 1-unit fills at 5 and 10. Stones are centred at 5.5 and 10.5, the middles of
  // those pixel columns.
  for (const double at : {5.0, 10.0}) {
    p.fillRect(QRectF(at, 3, 1, 10), line);
    p.fillRect(QRectF(3, at, 10, 1), line);
  }
  Stone(p, QPointF(5.5, 5.5), 3.2, true);
  Stone(p, QPointF(10.5, 10.5), 3.2, false);
}

} // namespace IconPainters
