#include "ArtKit.h"
#include "IconParts.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// A corner of a wooden board with a black and a white stone: the program in one look. At
// small sizes the grid thins out to stay crisp and the stones take more of the space.
QImage DrawAppIcon(int size)
{
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const double margin = size <= 16 ? 0 : s * 0.04;
  const QRectF board(margin, margin, s - 2 * margin, s - 2 * margin);
  const double radius = s * 0.16;

  p.setPen(Qt::NoPen);
  p.setBrush(IconParts::Gradient(QColor(252, 208, 120), QColor(226, 156, 58), board.top(), board.bottom()));
  p.drawRoundedRect(board, radius, radius);
  if (size >= 48) {
    // The board's thickness along its lower edge.
    p.setPen(QPen(QColor(150, 90, 24, 150), s / 64.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(board.adjusted(s / 128, s / 128, -s / 128, -s / 128), radius, radius);
  }

  // Grid: lines at quarters; pixel-aligned at every size.
  const int lines = size <= 16 ? 2 : 3;
  const double lineWidth = std::max(1.0, std::round(s / 48.0));
  const QColor ink(110, 66, 20);
  std::vector<double> at;
  for (int i = 1; i <= lines; ++i)
    at.push_back(std::floor(s * i / (lines + 1)));
  for (const double a : at) {
    p.fillRect(QRectF(a, board.top() + s * 0.12, lineWidth, board.height() - s * 0.24), ink);
    p.fillRect(QRectF(board.left() + s * 0.12, a, board.width() - s * 0.24, lineWidth), ink);
  }
  // Stones on two intersections, touching diagonally.
  const double r = size <= 16 ? s * 0.27 : s * 0.2;
  const double half = lineWidth / 2;
  const QPointF black(at.front() + half, at.back() + half);
  const QPointF white(at.back() + half, at.front() + half);
  const QPointF centre(at[at.size() / 2] + half, at[at.size() / 2] + half);
  IconParts::Stone(p, size <= 16 ? QPointF(at[0] + half, at[1] + half) : centre, r, true);
  IconParts::Stone(p, size <= 16 ? QPointF(at[1] + half, at[0] + half) : white, r, false);
  (void)black;
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
