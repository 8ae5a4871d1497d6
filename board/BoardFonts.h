#pragma once

// The board's two text faces at one cell height (ascent plus descent, in pixels): a bold
// monospaced face for move numbers and a bold Song-style CJK face for labels, mark glyphs and
// hint letters.

#include <QFont>
#include <QFontMetrics>
#include <QString>

inline constexpr const char* kNumberFace = "DejaVu Sans Mono";
inline constexpr const char* kLabelFace = "Noto Serif CJK SC";

class TBoardFonts {
public:
  TBoardFonts();

  //Size both faces so that ascent + descent is at most cellHeight, as close as they get.
  void SetCellHeight(int cellHeight);
  int CellHeight() const { return FCellHeight; }

  const QFont& NumberFont() const { return FNumber; }
  const QFont& LabelFont() const { return FLabel; }
  const QFontMetrics& NumberMetrics() const { return FNumberMetrics; }
  const QFontMetrics& LabelMetrics() const { return FLabelMetrics; }

private:
  int FCellHeight = -1;
  QFont FNumber;
  QFont FLabel;
  QFontMetrics FNumberMetrics;
  QFontMetrics FLabelMetrics;
};

//The largest pixel size of font whose ascent + descent does not exceed cellHeight (1 at least).
int PixelSizeForCellHeight(const QFont& font, int cellHeight);
