#pragma once

// Showing a problem anew: one of the eight symmetries of the board, and the colours swapped.
// The transform rewrites the record tree in place, so that everything that reads the tree
// (answers, replies, hints, point marking, the used area) works on the new picture unchanged.

#include "GoTree.h"

#include <string>
#include <string_view>

class TGoKernel;

// Symmetry bits: kFlipColumns mirrors left and right, kFlipRows top and bottom, kTranspose
// swaps column and row before the mirrors. The eight values 0..7 are the board's symmetries.
inline constexpr int kFlipColumns = 1;
inline constexpr int kFlipRows = 2;
inline constexpr int kTranspose = 4;
inline constexpr int kSymmetries = 8;

struct TGoTransform {
  int Symmetry = 0;          // 0..7, the bits above; 0 leaves the points where they are
  bool SwapColours = false;  // black and white change places, in the tree and in its comments
  bool operator==(const TGoTransform&) const = default;
};

//The transform that undoes t.
TGoTransform InverseTransform(TGoTransform t);
//Where pos goes under symmetry on a board of cols × rows; a point off the board (a pass) stays.
TGoPos TransformPos(TGoPos pos, int symmetry, int cols, int rows);
//text with the colour words swapped, "黑先" ↔ "白先", "Black" ↔ "White"; every other
//character stays. utf8 says how the text is encoded; otherwise it is GB18030 (and GBK).
std::string SwapColourWords(std::string_view text, bool utf8);
//Transform the whole tree from root in place, within the board its SZ gives (19 without one).
//A board that is not square keeps its shape: the symmetries that transpose it are refused,
//and the answer is false with the tree untouched.
bool TransformTree(TGoNode* root, TGoTransform t);
//Transform the kernel's record (outside study mode) and show the same node in its new picture.
bool TransformRecord(TGoKernel& kernel, TGoTransform t);
