// Drawing the position: background, star points, grid, stones, numbers, last move and marks.
#include "GoBoard.h"
#include "RecordText.h"

#include <QPainter>

namespace {

const QColor kBlackColour(0, 0, 0);
const QColor kWhiteColour(255, 255, 255);
const QColor kRedColour(255, 0, 0);
const QColor kBlueColour(0, 0, 255);

// The glyphs of the marks cross, circle, square and triangle.
const char16_t* const kMarkGlyphs[] = {u"", u"", u"\u00D7", u"\u25CB", u"\u25A0", u"\u25B2"};

}  // namespace

void TGoBoard::BeginDrawing() {
  // Geometry is in device pixels: draw with the bitmap at ratio 1 and give it its ratio back
  // afterwards, so no painter scales what it draws.
  Bitmap.setDevicePixelRatio(1.0);
  FPainter = new QPainter(&Bitmap);
  FPainter->setRenderHint(QPainter::TextAntialiasing, true);
}

void TGoBoard::EndDrawing() {
  delete FPainter;
  FPainter = nullptr;
  Bitmap.setDevicePixelRatio(DevicePixelRatio);
}

void TGoBoard::Redraw() {
  if (!Bitmap.isNull()) {
    BeginDrawing();
    DrawGrid();
    DrawStones();
    DrawMarks();
    if (GosType == 0 && !GuessMode && !Kernel->Study)
      DrawNextMoveHints();
    EndDrawing();
  }
  PaintToCanvas();
}

void TGoBoard::RedrawRemind() {
  if (!Bitmap.isNull()) {
    BeginDrawing();
    DrawGrid();
    DrawStones();
    DrawMarks();
    DrawAnswerHints();
    EndDrawing();
  }
  PaintToCanvas();
}

void TGoBoard::PaintToCanvas() {
  if (Canvas == nullptr || Canvas->isNull())
    return;
  const double canvasRatio = Canvas->devicePixelRatio();
  Canvas->setDevicePixelRatio(1.0);
  Bitmap.setDevicePixelRatio(1.0);
  {
    QPainter p(Canvas);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(Canvas->rect(), CanvasBrush);
    if (!Bitmap.isNull())
      p.drawImage(BoardLeft, BoardTop, Bitmap);
  }
  Bitmap.setDevicePixelRatio(DevicePixelRatio);
  Canvas->setDevicePixelRatio(canvasRatio);
}

void TGoBoard::DrawGrid() {
  QPainter& p = *FPainter;
  const int c = CellSize, s = Kernel->Size;
  const int w = Bitmap.width(), h = Bitmap.height();
  p.fillRect(0, 0, w, h, FBoardBrush);

  if (s >= 7 && s <= 9) {
    DrawStar(2, 2);
    DrawStar(s - 3, 2);
    DrawStar(2, s - 3);
    DrawStar(s - 3, s - 3);
  } else if (s >= 10 && s <= 19) {
    const bool odd = s == 13 || s == 15 || s == 17 || s == 19;
    const bool sides = s == 15 || s == 17 || s == 19;
    if (odd)
      DrawStar(s / 2, s / 2);
    if (sides) {
      DrawStar(s / 2, 3);
      DrawStar(3, s / 2);
      DrawStar(s / 2, s - 4);
      DrawStar(s - 4, s / 2);
    }
    DrawStar(3, 3);
    DrawStar(s - 4, 3);
    DrawStar(3, s - 4);
    DrawStar(s - 4, s - 4);
  }

  // A line from one pixel to another, the end pixel excluded, like a pen moved there.
  auto vertical = [&p](int x, int from, int to) {
    if (to > from)
      p.fillRect(x, from, 1, to - from, kBlackColour);
    else if (to < from)
      p.fillRect(x, to + 1, 1, from - to, kBlackColour);
  };
  auto horizontal = [&p](int y, int from, int to) {
    if (to > from)
      p.fillRect(from, y, to - from, 1, kBlackColour);
    else if (to < from)
      p.fillRect(to + 1, y, from - to, 1, kBlackColour);
  };

  // Lines of a partial view run on toward the bitmap's edge, showing that the board continues;
  // the board's own edges are two pixels wide, thickened toward the inside.
  const int t = c / 3;
  const int c0 = PosCol(ViewFrom), r0 = PosRow(ViewFrom), c1 = PosCol(ViewTo), r1 = PosRow(ViewTo);
  const int top = r0 == 0 ? c - 1 : t;
  const int bottom = r1 == s - 1 ? h - c + 1 : h - t;
  for (int i = 0; i <= c1 - c0; ++i) {
    const int x = (i + 1) * c - 1;
    vertical(x, top, bottom);
    if (i == 0 && c0 == 0)
      vertical(x + 1, top, bottom);
    if (i == c1 - c0 && c1 == s - 1)
      vertical(x - 1, top, bottom);
  }
  const int left = c0 == 0 ? c - 1 : t;
  const int right = c1 == s - 1 ? w - c + 1 : w - t;
  for (int j = 0; j <= r1 - r0; ++j) {
    const int y = (j + 1) * c - 1;
    horizontal(y, left, right);
    if (j == 0 && r0 == 0)
      horizontal(y + 1, left, right);
    if (j == r1 - r0 && r1 == s - 1)
      horizontal(y - 1, left, right);
  }
}

void TGoBoard::DrawStar(int col, int row) {
  if (!Shows(col, row))
    return;
  QPainter& p = *FPainter;
  const int x = PointX(col), y = PointY(row);
  // A 5 x 5 circle outlined in black and a 3 x 3 square outlined in black over it, both
  // filled with the background; the grid lines drawn next blacken the centre pixel.
  p.fillRect(x - 1, y - 2, 3, 1, kBlackColour);
  p.fillRect(x - 1, y + 2, 3, 1, kBlackColour);
  p.fillRect(x - 2, y - 1, 1, 3, kBlackColour);
  p.fillRect(x + 2, y - 1, 1, 3, kBlackColour);
  p.fillRect(x - 1, y - 1, 3, 3, kBlackColour);
  p.fillRect(x, y, 1, 1, FBoardBrush);
}

void TGoBoard::DrawStones() {
  const int c0 = PosCol(ViewFrom), r0 = PosRow(ViewFrom), c1 = PosCol(ViewTo), r1 = PosRow(ViewTo);
  for (int col = c0; col <= c1; ++col) {
    for (int row = r0; row <= r1; ++row) {
      const TGoCell cell = Kernel->GetCell(col, row);
      if (cell.Colour != kBlack && cell.Colour != kWhite)
        continue;
      const int x = SquareX(col), y = SquareY(row);
      DrawStone(x, y, cell.Colour);
      if (ShowNumber && cell.Number > 0)
        DrawMoveNumber(x, y, cell.Number, cell.Colour);
    }
  }
  DrawLastMove();
}

void TGoBoard::DrawStone(int x, int y, std::uint8_t colour) {
  const int c = CellSize;
  if (!ImageBoard) {
    FPainter->drawImage(x, y, colour == kBlack ? BlackCell : WhiteCell);
    return;
  }
  // (board AND mask) XOR image, straight on the bitmap's pixels, clipped to the bitmap.
  const int k = colour == kBlack ? 0 : 1;
  const std::uint32_t* andBits = FStoneAnd[k].data();
  const std::uint32_t* xorBits = FStoneXor[k].data();
  const int x0 = std::max(0, -x), x1 = std::min(c, Bitmap.width() - x);
  const int y0 = std::max(0, -y), y1 = std::min(c, Bitmap.height() - y);
  for (int j = y0; j < y1; ++j) {
    auto* line = reinterpret_cast<std::uint32_t*>(Bitmap.scanLine(y + j)) + x;
    const size_t row = static_cast<size_t>(j) * c;
    for (int i = x0; i < x1; ++i)
      line[i] = (line[i] & andBits[row + i]) ^ xorBits[row + i];
  }
}

void TGoBoard::DrawMoveNumber(int x, int y, std::int32_t number, std::uint8_t colour) {
  QPainter& p = *FPainter;
  const QString text = QString::number(number);
  const QFontMetrics& m = FFonts.NumberMetrics();
  const int w = m.horizontalAdvance(text);
  const int h = m.ascent() + m.descent();
  p.setFont(FFonts.NumberFont());
  p.setPen(colour == kBlack ? kWhiteColour : kBlackColour);
  p.drawText(x + (CellSize - w) / 2, y + (CellSize - h) / 2 + m.ascent(), text);
}

void TGoBoard::DrawLastMove() {
  const TGoPos pos = MovePos(Kernel->Current);
  if (!Kernel->OnBoard(pos))
    return;
  const int col = PosCol(pos), row = PosRow(pos);
  const std::uint8_t colour = Kernel->GetCell(col, row).Colour;
  if (colour == kEmpty || !Shows(col, row))
    return;
  const int c = CellSize;
  int x, y, t;
  QColor pen;
  if (ShowNumber) {
    // A small red right triangle in the top-left corner of the stone's square.
    pen = kRedColour;
    x = SquareX(col);
    y = SquareY(row);
    t = static_cast<int>(c * 0.28);
  } else {
    // A right triangle in the stone's lower-right quarter, its right angle at the centre.
    pen = colour == kBlack ? kWhiteColour : kBlueColour;
    x = (col - PosCol(ViewFrom) + 1) * c;
    y = (row - PosRow(ViewFrom) + 1) * c;
    t = static_cast<int>((c / 2) * 0.8);
  }
  for (int k = 0; k < t; ++k)
    FPainter->fillRect(x + k, y, 1, t - k, pen);
}

void TGoBoard::DrawMarks() {
  const int c0 = PosCol(ViewFrom), r0 = PosRow(ViewFrom), c1 = PosCol(ViewTo), r1 = PosRow(ViewTo);
  for (int col = c0; col <= c1; ++col) {
    for (int row = r0; row <= r1; ++row) {
      const TGoCell cell = Kernel->GetCell(col, row);
      if (cell.Mark == kMarkNone || cell.Mark > kMarkTriangle)
        continue;
      const int x = PointX(col), y = PointY(row);
      if (cell.Colour == kEmpty)
        ClearPoint(x, y);
      const QString text = cell.Mark == kMarkLabel ? RecordText(*Kernel, Kernel->GetLabel(col, row))
                                                   : QString::fromUtf16(kMarkGlyphs[cell.Mark]);
      DrawCenterText(x, y, text, cell.Colour == kBlack ? kWhiteColour : kBlackColour);
    }
  }
}

void TGoBoard::ClearPoint(int x, int y) {
  // The brush is anchored at the bitmap's origin, so the texture lines up with its surroundings.
  const int d = CellSize / 3;
  FPainter->fillRect(x - d, y - d, 2 * d + 1, 2 * d + 1, FBoardBrush);
}

void TGoBoard::DrawCenterText(int x, int y, const QString& text, QColor colour) {
  QPainter& p = *FPainter;
  const QFontMetrics& m = FFonts.LabelMetrics();
  const int w = m.horizontalAdvance(text);
  const int h = m.ascent() + m.descent();
  p.setFont(FFonts.LabelFont());
  p.setPen(colour);
  p.drawText(x - w / 2, y - h / 2 + m.ascent(), text);
}

void TGoBoard::DrawHintSquare(int x, int y, QColor colour) {
  const int d = CellSize / 6 + 1;
  FPainter->fillRect(x - d, y - d, 2 * d + 1, 2 * d + 1, colour);
}
