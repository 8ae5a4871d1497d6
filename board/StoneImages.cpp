// The board's pictures and the stone images prepared for the cell size.
#include "GoBoard.h"
#include "ResourcePicture.h"
#include "StoneScale.h"

#include <QPainter>

void TGoBoard::InitBoardBitmap() {
  LoadResPng(BoardBack, u"BoardBack", u"PNGFILE");
  UpdateBoardBrush();
}

void TGoBoard::InitStoneBitmaps() {
  LoadResPng(BlackStone, u"BlackStone", u"PNGFILE");
  LoadResPng(WhiteStone, u"WhiteStone", u"PNGFILE");
}

void TGoBoard::UpdateBoardBrush() {
  if (ImageBoard) {
    // The brush keeps its own plain copy of the texture; the key colour is that copy's first
    // pixel, so it is exactly what the tiled background shows there.
    const QImage texture = BoardBack.convertToFormat(QImage::Format_RGB32);
    FBoardBrush = QBrush(texture);
    KeyColor = QColor(texture.pixel(0, 0));
  } else {
    FBoardBrush = QBrush(BackColor);
  }
}

void TGoBoard::SetImageBoard(bool value) {
  if (value == ImageBoard)
    return;
  ImageBoard = value;
  UpdateBoardBrush();
  ScaleStones();
  Redraw();
}

void TGoBoard::ScaleStones() {
  FlattenStone(BlackFlat, BlackStone);
  FlattenStone(WhiteFlat, WhiteStone);
  StretchStone(BlackCell, BlackFlat);
  MaskStone(BlackCell, BlackMask, BlackImage, 0);
  StretchStone(WhiteCell, WhiteFlat);
  MaskStone(WhiteCell, WhiteMask, WhiteImage, 1);
}

void TGoBoard::FlattenStone(QImage& flat, const QImage& stone) const {
  flat = QImage(stone.size(), QImage::Format_RGB32);
  flat.fill(ImageBoard ? KeyColor : BackColor);
  QPainter p(&flat);
  p.drawImage(0, 0, stone);
}

void TGoBoard::StretchStone(QImage& cell, const QImage& flat) const {
  cell = CellSize > 0 ? ScaleAreaAverage(flat, CellSize, CellSize) : QImage();
}

void TGoBoard::MaskStone(const QImage& cell, QImage& mask, QImage& image, int colourIndex) {
  const int c = cell.width();
  std::vector<std::uint32_t>& andBits = FStoneAnd[colourIndex];
  std::vector<std::uint32_t>& xorBits = FStoneXor[colourIndex];
  andBits.assign(static_cast<size_t>(c) * c, 0);
  xorBits.assign(static_cast<size_t>(c) * c, 0);
  if (c == 0) {
    mask = image = QImage();
    return;
  }
  mask = QImage(c, c, QImage::Format_Mono);
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  image = cell.copy();
  // Only an exact match with the key colour is outside the stone: rim pixels blended with it
  // stay part of the stone and keep that colour.
  const QRgb key = KeyColor.rgb() | 0xFF000000u;
  for (int y = 0; y < c; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
    auto* img = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < c; ++x) {
      const bool outside = (src[x] | 0xFF000000u) == key;
      mask.setPixel(x, y, outside ? 1 : 0);
      if (outside)
        img[x] = qRgb(0, 0, 0);
      // The board pixel survives an AND with all ones (outside) and turns black inside; the
      // XOR then writes the stone's colour bits inside and leaves the outside alone.
      const size_t i = static_cast<size_t>(y) * c + x;
      andBits[i] = outside ? 0xFFFFFFFFu : 0xFF000000u;
      xorBits[i] = img[x] & 0x00FFFFFFu;
    }
  }
}
