// Drawing the position: background, star points, grid, stones, numbers, last move and marks.
#include "BoardColours.h"
#include "GoBoard.h"
#include "RecordText.h"

#include <QPainter>

#include <cstring>

namespace {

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
  Draw(false);
}

void TGoBoard::RedrawRemind() {
  Draw(true);
}

void TGoBoard::Draw(bool answerHints) {
  if (!Bitmap.isNull()) {
    BeginDrawing();
    DrawGrid();
    DrawStones();
    DrawMarks();
    if (answerHints)
      DrawAnswerHints();
    else if (GosType == 0 && !GuessMode && !Kernel->Study)
      DrawNextMoveHints();
    EndDrawing();
  }
  PaintToCanvas();
  if (OnPainted)
    OnPainted();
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
    const QRect board(BoardLeft, BoardTop, Bitmap.width(), Bitmap.height());
    const int band = Bitmap.isNull() ? 0 : CoordinateBand();
    const QRect framed = board.adjusted(-band, -band, band, band);
    // Only the margins need the canvas's own brush; the bitmap covers the rest.
    const QRegion margins = QRegion(Canvas->rect()).subtracted(framed);
    for (const QRect& r : margins)
      p.fillRect(r, CanvasBrush);
    if (band > 0) {
      // The band is the board's own wood, its texture running on from the bitmap's.
      p.setBrushOrigin(BoardLeft, BoardTop);
      for (const QRect& r : QRegion(framed).subtracted(board))
        p.fillRect(r, FBoardBrush);
      p.setBrushOrigin(0, 0);
      DrawCoordinates(p);
    }
    if (!Bitmap.isNull() && Canvas->format() != Bitmap.format())
      p.drawImage(BoardLeft, BoardTop, Bitmap);
  }
  if (!Bitmap.isNull() && Canvas->format() == Bitmap.format()) {
    // The same pixel format: plain row copies, clipped to the canvas.
    const QRect board = QRect(BoardLeft, BoardTop, Bitmap.width(), Bitmap.height()) & Canvas->rect();
    for (int y = board.top(); y <= board.bottom(); ++y)
      std::memcpy(reinterpret_cast<QRgb*>(Canvas->scanLine(y)) + board.left(),
                  reinterpret_cast<const QRgb*>(Bitmap.constScanLine(y - BoardTop)) + (board.left() - BoardLeft),
                  static_cast<size_t>(board.width()) * sizeof(QRgb));
  }
  Bitmap.setDevicePixelRatio(DevicePixelRatio);
  Canvas->setDevicePixelRatio(canvasRatio);
}

QString TGoBoard::ColumnName(int col) {
  // I is left out, so that it is never taken for J or 1.
  static const char kLetters[] = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  return col >= 0 && col < 25 ? QString(QLatin1Char(kLetters[col])) : QString::number(col + 1);
}

void TGoBoard::DrawCoordinates(QPainter& p) {
  // Rows are numbered from the bottom, as players read them.
  const int band = CoordinateBand();
  QFont font(QString::fromLatin1(kNumberFace));
  font.setPixelSize(PixelSizeForCellHeight(font, std::max(1, band * 4 / 5)));
  p.setFont(font);
  p.setPen(kBlackColour);
  const int right = BoardLeft + Bitmap.width();
  const int bottom = BoardTop + Bitmap.height();
  for (int col = PosCol(ViewFrom); col <= PosCol(ViewTo); ++col) {
    const QString letter = ColumnName(col);
    const int x = BoardLeft + PointX(col);
    for (const int top : {BoardTop - band, bottom})
      p.drawText(QRect(x - CellSize / 2, top, CellSize, band), Qt::AlignCenter, letter);
  }
  for (int row = PosRow(ViewFrom); row <= PosRow(ViewTo); ++row) {
    const QString number = QString::number(Kernel->Size - row);
    const int y = BoardTop + PointY(row);
    for (const int left : {BoardLeft - band, right})
      p.drawText(QRect(left, y - CellSize / 2, band, CellSize), Qt::AlignCenter, number);
  }
}

void TGoBoard::DrawGrid() {
  QPainter& p = *FPainter;
  const int c = CellSize, s = Kernel->Size;
  const int w = Bitmap.width(), h = Bitmap.height();
  // The background brush's fill at this size is kept; copying it is the same fill.
  if (FBackground.size() == Bitmap.size() && FBackground.format() == Bitmap.format())
    std::memcpy(Bitmap.bits(), FBackground.constBits(), static_cast<size_t>(Bitmap.sizeInBytes()));
  else
    p.fillRect(0, 0, w, h, FBoardBrush);

  for (const TGoPos star : StarPoints(s))
    DrawStar(PosCol(star), PosRow(star));

  // A line from one pixel to another, the end pixel excluded, like a pen moved there, k pixels
  // wide toward the right or bottom.
  const int k = LineWidth();
  auto vertical = [&p, k](int x, int from, int to) {
    if (to > from)
      p.fillRect(x, from, k, to - from, kBlackColour);
    else if (to < from)
      p.fillRect(x, to + 1, k, from - to, kBlackColour);
  };
  auto horizontal = [&p, k](int y, int from, int to) {
    if (to > from)
      p.fillRect(from, y, to - from, k, kBlackColour);
    else if (to < from)
      p.fillRect(to + 1, y, from - to, k, kBlackColour);
  };

  // Lines of a partial view run on toward the bitmap's edge, showing that the board continues;
  // the board's own edges are two lines wide, thickened toward the inside. A line that ends on
  // the last intersection reaches through the whole width of the edge line there.
  const int t = c / 3;
  const int c0 = PosCol(ViewFrom), r0 = PosRow(ViewFrom), c1 = PosCol(ViewTo), r1 = PosRow(ViewTo);
  const int top = r0 == 0 ? c - 1 : t;
  const int bottom = r1 == s - 1 ? h - c + k : h - t;
  for (int i = 0; i <= c1 - c0; ++i) {
    const int x = (i + 1) * c - 1;
    vertical(x, top, bottom);
    if (i == 0 && c0 == 0)
      vertical(x + k, top, bottom);
    if (i == c1 - c0 && c1 == s - 1)
      vertical(x - k, top, bottom);
  }
  const int left = c0 == 0 ? c - 1 : t;
  const int right = c1 == s - 1 ? w - c + k : w - t;
  for (int j = 0; j <= r1 - r0; ++j) {
    const int y = (j + 1) * c - 1;
    horizontal(y, left, right);
    if (j == 0 && r0 == 0)
      horizontal(y + k, left, right);
    if (j == r1 - r0 && r1 == s - 1)
      horizontal(y - k, left, right);
  }
}

int TGoBoard::LineWidth() const {
  // On a high-density screen lines keep the width they have on an ordinary one, so the board
  // looks the same, only sharper.
  return DevicePixelRatio >= 1.5 ? static_cast<int>(DevicePixelRatio + 0.5) : 1;
}

void TGoBoard::DrawStar(int col, int row) {
  if (!Shows(col, row))
    return;
  QPainter& p = *FPainter;
  const int x = PointX(col), y = PointY(row);
  const int k = LineWidth();
  if (k > 1) {
    // Five line widths across, round, centred on the lines.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlackColour);
    p.drawEllipse(QPointF(x + k / 2.0, y + k / 2.0), 2.5 * k, 2.5 * k);
    p.restore();
    return;
  }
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
  // Copies runs of a stone image into the bitmap, clipped to it.
  auto copyRun = [this, x, y](const QImage& image, int row, int first, int count) {
    const int by = y + row;
    const int from = std::max(x + first, 0), to = std::min(x + first + count, Bitmap.width());
    if (by < 0 || by >= Bitmap.height() || from >= to)
      return;
    std::memcpy(reinterpret_cast<QRgb*>(Bitmap.scanLine(by)) + from,
                reinterpret_cast<const QRgb*>(image.constScanLine(row)) + (from - x),
                static_cast<size_t>(to - from) * sizeof(QRgb));
  };
  if (!ImageBoard) {
    // The plain board draws the whole cell, the stone already composited on white.
    const QImage& cell = colour == kBlack ? BlackCell : WhiteCell;
    for (int row = 0; row < cell.height(); ++row)
      copyRun(cell, row, 0, cell.width());
    return;
  }
  // The stone's pixels replace the board's where the mask is 0.
  const QImage& image = colour == kBlack ? BlackImage : WhiteImage;
  for (const TStoneRun& run : FStoneRuns[colour == kBlack ? 0 : 1])
    copyRun(image, run.Row, run.First, run.Count);
}

void TGoBoard::DrawMoveNumber(int x, int y, std::int32_t number, std::uint8_t colour) {
  QPainter& p = *FPainter;
  const TBoardFonts::TNumberText& text = FFonts.Number(number);
  const QFontMetrics& m = FFonts.NumberMetrics();
  const int h = m.ascent() + m.descent();
  p.setFont(FFonts.NumberFont());
  p.setPen(colour == kBlack ? kWhiteColour : kBlackColour);
  p.drawStaticText(x + (CellSize - text.Width) / 2, y + (CellSize - h) / 2, text.Text);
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
  const QRect square = QRect(x - d, y - d, 2 * d + 1, 2 * d + 1) & FBackground.rect();
  FPainter->drawImage(square.topLeft(), FBackground, square);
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
