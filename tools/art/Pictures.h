#pragma once

#include <QImage>

// The board's pictures, each drawn from fixed seeds so a rerun gives the same files.

// 128 x 128 light wood, opaque, seamless when tiled, top-left pixel RGB(247,181,74).
QImage DrawBoardBack();

// 100 x 100 stone with alpha: round, touching all four sides, transparent corners.
QImage DrawBlackStone();
QImage DrawWhiteStone();

// 128 x 128 result pictures with alpha, shown over the board for a second.
QImage DrawSuccessPicture();
QImage DrawFailurePicture();

// The application icon at size x size pixels (simpler drawing at small sizes).
QImage DrawAppIcon(int size);
