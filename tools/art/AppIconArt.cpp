#include "ArtKit.h"
#include "IconParts.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

// The corner of a wooden board with stones on it: the program in one look. At small sizes
// the grid thins out, lines stay on whole pixels and the stones grow.
QImage DrawAppIcon(int size)
{
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const bool tiny = size <= 16;
  const double margin = tiny ? 0 : std::round(s * 0.04);
  const QRectF board(margin, margin, s - 2 * margin, s - 2 * margin);
  const double radius = s * 0.16;

  p.setPen(Qt::NoPen);
  p.setBrush(IconParts::Gradient(QColor(252, 210, 124), QColor(228, 158, 60), board.top(), board.bottom()));
  p.drawRoundedRect(board, radius, radius);
  const double rim = std::max(1.0, s / 96);
  p.setPen(QPen(QColor(160, 98, 28), rim));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(board.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius, radius);

  const int lines = tiny ? 2 : 3;
  const double lineWidth = std::max(1.0, std::round(s / 64.0));
  const QColor ink(112, 66, 18);
  std::vector<double> at;
  for (int i = 1; i <= lines; ++i)
    at.push_back(std::floor(s * i / (lines + 1) - lineWidth / 2));
  // The top-left corner of a board: the first lines are its edges, drawn twice as thick, and
  // the others run on to the rim.
  const double rimEnd = s - margin - rim;
  QPainterPath inside;
  inside.addRoundedRect(board.adjusted(rim, rim, -rim, -rim), radius - rim, radius - rim);
  p.setClipPath(inside);
  for (const double a : at) {
    const double w = a == at.front() ? 2 * lineWidth : lineWidth;
    p.fillRect(QRectF(a, at.front(), w, rimEnd - at.front()), ink);
    p.fillRect(QRectF(at.front(), a, rimEnd - at.front(), w), ink);
  }
  p.setClipping(false);
  const double half = lineWidth / 2;
  const double r = tiny ? 4.5 : s * 0.17;
  const double edge = std::max(1.0, s / 128);
  if (tiny) {
    IconParts::Stone(p, QPointF(at[0] + half, at[1] + half), r, true, edge);
    IconParts::Stone(p, QPointF(at[1] + half, at[0] + half), r, false, edge);
  } else {
    IconParts::Stone(p, QPointF(at[1] + half, at[1] + half), r, true, edge);
    IconParts::Stone(p, QPointF(at[2] + half, at[0] + half), r, false, edge);
    IconParts::Stone(p, QPointF(at[0] + half, at[2] + half), r, false, edge);
  }
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
