/*
 * Builds drawn boards for pixel tests: the fixture loads the record through an in-memory stream,
 * steps forward moves times, then lays out at the origin over Width x Height and redraws; Relayout
 * reads those fields again, so changed sizes take effect there.
 */
#include "BoardTestUtil.h"

#include "GoStream.h"

TBoardFixture::TBoardFixture(std::string_view sgf, int width, int height, bool imageBoard, int moves)
    : Width(width), Height(height) {
  Canvas = QImage(width, height, QImage::Format_RGB32);
  Board = std::make_unique<TGoBoard>(&Canvas, 19);
  Board->SetImageBoard(imageBoard);
  TMemoryStream stream{std::string(sgf)};
  Board->Kernel->LoadFromStream(stream);
  if (moves > 0)
    Board->Kernel->GoToNext(moves);
  Relayout();
}

void TBoardFixture::Reload(std::string_view sgf) {
  TMemoryStream stream{std::string(sgf)};
  Board->Kernel->LoadFromStream(stream);
  Relayout();
}

void TBoardFixture::Relayout() {
  Board->Layout(QPoint(0, 0), Width, Height);
  Board->Redraw();
}

unsigned Rgb(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFFu;
}

// Pixels off the image are skipped, so near an edge the count stays below (2 * radius + 1)
// squared.
int CountAround(const QImage& image, int x, int y, int radius, unsigned rgb) {
  int n = 0;
  for (int j = y - radius; j <= y + radius; ++j)
    for (int i = x - radius; i <= x + radius; ++i)
      if (image.valid(i, j) && Rgb(image, i, j) == rgb)
        ++n;
  return n;
}

TGoPos At(std::string_view letters) {
  return StrToPos(letters);
}
