#pragma once

// Where a window goes so that all of it can be reached: plain rectangle arithmetic.

#include <QList>
#include <QRect>

//The window's outer rectangle shrunk to fit available, then moved the least so that all of it
//lies inside.
QRect FitInto(const QRect& window, const QRect& available);

//The screen area among areas that holds the largest part of window; the first area when none
//holds any of it (a monitor that is gone). areas must not be empty.
QRect BestArea(const QRect& window, const QList<QRect>& areas);
