#pragma once

// What the main window and its dialogs share: the designed window size and the serif (Song)
// face of their captions.

#include <QFont>
#include <QString>

inline constexpr int kDesignWidth = 1007;
inline constexpr int kDesignHeight = 645;
inline constexpr int kDesignDirList = 220;     // the folder tree's width
inline constexpr int kDesignMemoWidth = 236;   // the right column's width
inline constexpr int kDesignMemoHeight = 200;  // the comment box's height

//The serif face at a size in pixels.
inline QFont SongFont(int pixels) {
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPixelSize(pixels);
  return font;
}
