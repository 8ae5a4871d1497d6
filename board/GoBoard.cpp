// The board view's construction, layout and hit testing.
#include "GoBoard.h"

#include <cmath>

TGoBoard::TGoBoard(QImage* canvas, int size) : Kernel(std::make_unique<TGoKernel>(size)), Canvas(canvas) {
  InitBoardBitmap();
  InitStoneBitmaps();
}

TGoBoard::~TGoBoard() = default;

void TGoBoard::SetDevicePixelRatio(double ratio) {
  DevicePixelRatio = ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
}

void TGoBoard::Layout(QPoint origin, int width, int height) {
  const double dpr = DevicePixelRatio;
  const int w = static_cast<int>(std::lround(width * dpr));
  const int h = static_cast<int>(std::lround(height * dpr));
  const QPoint o(static_cast<int>(std::lround(origin.x() * dpr)), static_cast<int>(std::lround(origin.y() * dpr)));

  int c;
  // Boards of nine lines or fewer are always shown whole.
  if (Kernel->Size > 9 && PartBoard) {
    Kernel->GetUsedArea(ViewFrom, ViewTo);
    c = FitCellSize(w, h, ViewFrom, ViewTo);
  } else {
    ViewFrom = MakePos(0, 0);
    ViewTo = MakePos(Kernel->Size - 1, Kernel->Size - 1);
    c = std::max(0, (std::min(w, h) + 1) / (Kernel->Size + 1));
  }
  // The coordinates' band on every side comes out of the same area: the cells shrink until
  // board and band fit.
  if (ShowCoordinates)
    while (c > 0 && ((Columns() + 1) * c - 1 + 2 * CoordinateBandFor(c) > w ||
                     (Rows() + 1) * c - 1 + 2 * CoordinateBandFor(c) > h))
      --c;
  if (c != CellSize) {
    CellSize = c;
    ResizeStones();
  }
  ResizeBitmap(CellSize >= 1 ? QSize(BitmapWidth(), BitmapHeight()) : QSize());
  Bitmap.setDevicePixelRatio(dpr);
  FFonts.SetCellHeight(static_cast<int>(CellSize * 0.55));
  const int band = CoordinateBandFor(CellSize) * (ShowCoordinates && CellSize > 0 ? 1 : 0);
  BoardLeft = CentreIn(o.x(), w, BitmapWidth() + 2 * band) + band;
  BoardTop = CentreIn(o.y(), h, BitmapHeight() + 2 * band) + band;
}

void TGoBoard::ResizeBitmap(QSize size) {
  if (size == Bitmap.size())
    return;
  // The spare pair then holds the size being left.
  std::swap(Bitmap, FSpareBitmap);
  std::swap(FBackground, FSpareBackground);
  if (size == Bitmap.size() && FBackground.size() == size)
    return;
  Bitmap = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  PrepareBackground();
}

void TGoBoard::ImageToBoard(double x, double y, std::uint16_t& bx, std::uint16_t& by) const {
  // A device pixel belongs to the image pixel it lies in. Subtracting in 16 bits makes a pixel
  // left of or above the bitmap a large value, outside every hit square; so does a position
  // that is no number at all.
  auto board = [this](double v, int offset) -> std::uint16_t {
    const double d = std::floor(v * DevicePixelRatio);
    if (!(std::fabs(d) < 1e9))
      return 0xFFFF;
    return static_cast<std::uint16_t>(static_cast<long>(d) - offset);
  };
  bx = board(x, BoardLeft);
  by = board(y, BoardTop);
}

bool TGoBoard::PointAtImage(double x, double y, TGoPos& pos) const {
  std::uint16_t bx = 0, by = 0;
  ImageToBoard(x, y, bx, by);
  return PointAt(bx, by, pos);
}
