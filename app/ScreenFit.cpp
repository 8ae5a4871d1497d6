/*
 * Rectangle arithmetic for placing a window: FitInto caps the size, then clamps the corner;
 * BestArea picks the area the window overlaps most.
 */
#include "ScreenFit.h"

#include <algorithm>

QRect FitInto(const QRect& window, const QRect& available) {
  const QSize size = window.size().boundedTo(available.size());
  // right() is left() + width() - 1, hence the + 1: within 0 to 1919, a 500-wide window starts at
  // most at 1420.
  const int left = std::clamp(window.left(), available.left(), available.right() - size.width() + 1);
  const int top = std::clamp(window.top(), available.top(), available.bottom() - size.height() + 1);
  return QRect(QPoint(left, top), size);
}

QRect BestArea(const QRect& window, const QList<QRect>& areas) {
  QRect best = areas.first();
  long long most = 0;
  for (const QRect& area : areas) {
    const QRect common = area & window;
    const long long shared = static_cast<long long>(common.width()) * common.height();
    if (shared > most) {
      most = shared;
      best = area;
    }
  }
  return best;
}
