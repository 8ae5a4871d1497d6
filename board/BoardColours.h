#pragma once

// The plain colours the board draws marks, numbers and hints in.

#include <QColor>

inline const QColor kBlackColour(0, 0, 0);
inline const QColor kWhiteColour(255, 255, 255);
inline const QColor kRedColour(255, 0, 0);
inline const QColor kBlueColour(0, 0, 255);
inline const QColor kLimeColour(0, 255, 0);
