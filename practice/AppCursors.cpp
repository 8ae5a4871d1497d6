/*
 * Keeps registered cursors in a function-local static array of ten, indexed directly by number.
 * Numbers outside 1 to 9 are ignored when registering and give the arrow on lookup.
 */
#include "AppCursors.h"

#include <array>

namespace {

std::array<QCursor, 10>& Cursors() {
  static std::array<QCursor, 10> cursors;
  return cursors;
}

}  // namespace

void RegisterAppCursor(int number, const QCursor& cursor) {
  if (number >= 1 && number <= 9)
    Cursors()[static_cast<std::size_t>(number)] = cursor;
}

QCursor AppCursor(int number) {
  if (number >= 1 && number <= 9)
    return Cursors()[static_cast<std::size_t>(number)];
  return QCursor(Qt::ArrowCursor);
}
