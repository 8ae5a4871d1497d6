// The board's pictures and the stone images prepared for the cell size.
#include "GoBoard.h"
#include "ResourcePicture.h"
#include "StoneScale.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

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
  FSpareBitmap = FSpareBackground = QImage();  // filled with the old brush
  PrepareBackground();
}

void TGoBoard::PrepareBackground() {
  if (Bitmap.isNull()) {
    FBackground = QImage();
    return;
  }
  if (FBackground.size() != Bitmap.size() || FBackground.format() != QImage::Format_RGB32)
    FBackground = QImage(Bitmap.size(), QImage::Format_RGB32);
  // A painter's fill of a large image goes to Qt's thread pool; tiling the rows by hand is a
  // plain copy and as fast on one core. The brush is anchored at the image's origin.
  const QImage texture = FBoardBrush.textureImage().convertToFormat(QImage::Format_RGB32);
  if (texture.isNull()) {
    FBackground.fill(FBoardBrush.color());
    return;
  }
  const int w = FBackground.width(), tw = texture.width(), th = texture.height();
  for (int y = 0; y < FBackground.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(texture.constScanLine(y % th));
    auto* dst = reinterpret_cast<QRgb*>(FBackground.scanLine(y));
    for (int x = 0; x < w; x += tw)
      std::memcpy(dst + x, src, static_cast<size_t>(std::min(tw, w - x)) * sizeof(QRgb));
  }
}

void TGoBoard::SetImageBoard(bool value) {
  if (value == ImageBoard)
    return;
  ImageBoard = value;
  UpdateBoardBrush();
  FSpareStones = TStoneSet();  // made with the old look
  ScaleStones();
  Redraw();
}

void TGoBoard::SwapStones() {
  std::swap(BlackCell, FSpareStones.Cell[0]);
  std::swap(WhiteCell, FSpareStones.Cell[1]);
  std::swap(BlackMask, FSpareStones.Mask[0]);
  std::swap(WhiteMask, FSpareStones.Mask[1]);
  std::swap(BlackImage, FSpareStones.Image[0]);
  std::swap(WhiteImage, FSpareStones.Image[1]);
  std::swap(FStoneRuns[0], FSpareStones.Runs[0]);
  std::swap(FStoneRuns[1], FSpareStones.Runs[1]);
  std::swap(FStonesCellSize, FSpareStones.CellSize);
}

void TGoBoard::ResizeStones() {
  if (FStonesCellSize == CellSize)
    return;
  SwapStones();
  if (FStonesCellSize != CellSize)
    ScaleStones();
}

void TGoBoard::ScaleStones() {
  FStonesCellSize = CellSize;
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
  std::vector<TStoneRun>& runs = FStoneRuns[colourIndex];
  runs.clear();
  if (c == 0) {
    mask = image = QImage();
    return;
  }
  if (mask.size() != QSize(c, c) || mask.format() != QImage::Format_Mono) {
    mask = QImage(c, c, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  }
  image = cell.copy();
  // Only an exact match with the key colour is outside the stone: rim pixels blended with it
  // stay part of the stone and keep that colour.
  const QRgb key = KeyColor.rgb() | 0xFF000000u;
  for (int y = 0; y < c; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
    auto* img = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The mask row is built in bytes, most significant bit first as Format_Mono keeps it.
    uchar* bits = mask.scanLine(y);
    std::memset(bits, 0, static_cast<size_t>(mask.bytesPerLine()));
    for (int x = 0; x < c; ++x) {
      const bool outside = (src[x] | 0xFF000000u) == key;
      if (outside) {
        bits[x >> 3] |= static_cast<uchar>(0x80u >> (x & 7));
        img[x] = qRgb(0, 0, 0);
      } else if (!runs.empty() && runs.back().Row == y && runs.back().First + runs.back().Count == x) {
        ++runs.back().Count;
      } else {
        runs.push_back({y, x, 1});
      }
    }
  }
}
