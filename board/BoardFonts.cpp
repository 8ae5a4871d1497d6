#include "BoardFonts.h"

#include <QHash>
#include <QPair>

namespace {

QFont BoldFace(const char* family) {
  QFont f(QString::fromLatin1(family));
  f.setBold(true);
  // Grey-scale smoothing only: the board bitmap has no fixed sub-pixel order.
  f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  return f;
}

}  // namespace

int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
  // Layout runs on every resize; the answer only depends on the face and the height.
  static QHash<QPair<QString, int>, int> cache;
  const QPair<QString, int> key(font.key(), cellHeight);
  if (auto it = cache.constFind(key); it != cache.constEnd())
    return *it;
  auto heightAt = [&font](int pixels) {
    QFont f(font);
    f.setPixelSize(pixels);
    const QFontMetrics m(f);
    return m.ascent() + m.descent();
  };
  // Cell height grows with the pixel size; find the last size that still fits.
  int lo = 1, hi = std::max(1, cellHeight);
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (heightAt(mid) <= cellHeight)
      lo = mid;
    else
      hi = mid - 1;
  }
  cache.insert(key, lo);
  return lo;
}

TBoardFonts::TBoardFonts()
    : FNumber(BoldFace(kNumberFace)),
      FLabel(BoldFace(kLabelFace)),
      FNumberMetrics(FNumber),
      FLabelMetrics(FLabel) {}

void TBoardFonts::SetCellHeight(int cellHeight) {
  if (cellHeight == FCellHeight)
    return;
  FCellHeight = cellHeight;
  FNumber.setPixelSize(PixelSizeForCellHeight(BoldFace(kNumberFace), cellHeight));
  FLabel.setPixelSize(PixelSizeForCellHeight(BoldFace(kLabelFace), cellHeight));
  FNumberMetrics = QFontMetrics(FNumber);
  FLabelMetrics = QFontMetrics(FLabel);
}
