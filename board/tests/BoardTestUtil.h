#pragma once

#include "GoBoard.h"

#include <QImage>

#include <memory>
#include <string>
#include <string_view>

//A board view holding the record sgf, its position at the root (or after moves GoToNext
//steps), laid out in a width x height image and drawn on the given style.
struct TBoardFixture {
  TBoardFixture(std::string_view sgf, int width, int height, bool imageBoard = true, int moves = 0);

  QImage Canvas;
  std::unique_ptr<TGoBoard> Board;

  //Load another record and lay out and draw again.
  void Reload(std::string_view sgf);
  void Relayout();
  int Width = 0, Height = 0;
};

//Pixel (x, y) of image as 0xRRGGBB.
unsigned Rgb(const QImage& image, int x, int y);

inline constexpr unsigned kBlackRgb = 0x000000;
inline constexpr unsigned kWhiteRgb = 0xFFFFFF;
inline constexpr unsigned kBlueRgb = 0x0000FF;
inline constexpr unsigned kRedRgb = 0xFF0000;
inline constexpr unsigned kLimeRgb = 0x00FF00;

//How many pixels of the square of side 2 * radius + 1 around (x, y) have colour rgb.
int CountAround(const QImage& image, int x, int y, int radius, unsigned rgb);

//A point from two SGF letters.
TGoPos At(std::string_view letters);
