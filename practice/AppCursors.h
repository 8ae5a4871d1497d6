#pragma once

// The board's mouse cursors, registered once at start-up under the numbers 1 to 9.

#include <QCursor>

//Register cursor under number (1..9).
void RegisterAppCursor(int number, const QCursor& cursor);
//The cursor registered under number, or the arrow.
QCursor AppCursor(int number);
