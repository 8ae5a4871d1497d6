#pragma once

// Resampling of the flat stone pictures to the cell size.

#include <QImage>

//The opaque picture source scaled to width x height (both at least 1): each target pixel is the
//area-weighted average of the source pixels it covers when shrinking, and a bilinear blend when
//growing. A region of one colour keeps exactly that colour, which the stone masks rely on.
QImage ScaleAreaAverage(const QImage& source, int width, int height);
