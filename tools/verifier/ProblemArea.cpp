/*
 * Cuts a problem out of a whole board. The open board is every point more than one line beyond the
 * stones' bounding box, grown through the empty points reachable from it; the wall is each stone
 * touching the open board together with its whole string; the region is everything else. A window
 * one line larger than the region is then filled from the whole board, with open points as kOff
 * and wall stones flagged, and for a capture aim the defender's strings with the fewest liberties
 * become the targets. The first wall string that touches the region with fewer than two open
 * liberties is noted in WeakWall without failing the call.
 */
#include "ProblemArea.h"

#include <algorithm>

namespace {

using TWholeSet = std::bitset<kWholeSide * kWholeSide>;

bool OnWhole(int col, int row) {
  return col >= 0 && row >= 0 && col < kWholeSide && row < kWholeSide;
}

// Spread set from its points to every neighbour that joins(point) allows.
template <class TJoins>
void Spread(TWholeSet& set, TJoins&& joins) {
  // Every point already in the set seeds the stack, so one call grows all of them at once; joins
  // receives the point spread from and the candidate.
  std::vector<int> stack;
  for (int p = 0; p < kWholeSide * kWholeSide; ++p)
    if (set[p])
      stack.push_back(p);
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    const int col = p % kWholeSide;
    const int row = p / kWholeSide;
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : steps) {
      const int c = col + s[0];
      const int r = row + s[1];
      const int q = r * kWholeSide + c;
      // Column and row are checked separately, so a step off the left or right edge never wraps
      // onto the next row.
      if (OnWhole(c, r) && !set[q] && joins(p, q)) {
        set[q] = true;
        stack.push_back(q);
      }
    }
  }
}

// Keep as targets only the defender's strings with the fewest liberties.
void ChooseTargets(TProblemArea& area) {
  const TPlainBoard& b = area.Board;
  std::vector<std::pair<TPlainSet, int>> strings;
  TPlainSet seen;
  for (const int cell : area.Region) {
    if (b.At(cell) != area.Defender || seen[cell])
      continue;
    int liberties = 0;
    const TPlainSet stones = b.StringAt(cell, &liberties);
    seen |= stones;
    strings.emplace_back(stones, liberties);
  }
  // No string in the window has as many liberties as kPlainCells, so the first string sets fewest;
  // e.g. strings with 2, 1 and 1 liberties leave both one-liberty strings as targets.
  int fewest = kPlainCells;
  for (const auto& s : strings)
    fewest = std::min(fewest, s.second);
  for (const auto& s : strings)
    if (s.second == fewest)
      area.Targets.push_back(s.first);
}

}  // namespace

bool FindProblemArea(const TWholeBoard& board, std::uint8_t attacker, TAim aim, TProblemArea& area,
                     std::string& why) {
  area = TProblemArea{};
  area.Attacker = attacker;
  area.Defender = attacker == kBlack ? kWhite : kBlack;
  area.Aim = aim;

  // The bounding box of all stones; right stays -1 only on an empty board.
  int left = kWholeSide, top = kWholeSide, right = -1, bottom = -1;
  for (int p = 0; p < kWholeSide * kWholeSide; ++p)
    if (board[p] != kEmpty) {
      left = std::min(left, p % kWholeSide);
      right = std::max(right, p % kWholeSide);
      top = std::min(top, p / kWholeSide);
      bottom = std::max(bottom, p / kWholeSide);
    }
  if (right < 0) {
    why = "the board is empty";
    return false;
  }
  TWholeSet open;
  for (int p = 0; p < kWholeSide * kWholeSide; ++p) {
    const int col = p % kWholeSide;
    const int row = p / kWholeSide;
    // E.g. stones in cols 0 to 5 and rows 0 to 3 leave points with col 7 or more, or row 5 or
    // more, as the open seed; the line just beyond the box stays out of it.
    open[p] = col < left - 1 || col > right + 1 || row < top - 1 || row > bottom + 1;
  }
  // Nothing is open when the box comes within one line of every edge of the board.
  if (open.none()) {
    why = "the stones leave no open board";
    return false;
  }
  // The join test ignores the source point, so only empty points are added to the open board.
  Spread(open, [&](int, int q) { return board[q] == kEmpty; });

  TWholeSet wall;
  for (int p = 0; p < kWholeSide * kWholeSide; ++p) {
    if (board[p] == kEmpty)
      continue;
    const int col = p % kWholeSide;
    const int row = p / kWholeSide;
    for (const int q : {p - 1, p + 1, p - kWholeSide, p + kWholeSide}) {
      // A point one to the left or right of p counts only if it lies in the same row, which stops
      // p - 1 and p + 1 from wrapping to a neighbouring row.
      const bool sameRowOrCol = q / kWholeSide == row || q % kWholeSide == col;
      if (q >= 0 && q < kWholeSide * kWholeSide && sameRowOrCol && open[q])
        wall[p] = true;
    }
  }
  // Wall points are stones, so the spread follows only stones of the same colour, adding each
  // touching string whole.
  Spread(wall, [&](int p, int q) { return board[q] == board[p]; });
  // A wall string next to the region that is in atari on the open board can be taken from
  // outside at once: the problem cannot lean on it as on a wall that lives for ever.
  TWholeSet region = ~(open | wall);
  TWholeSet checked;
  for (int p = 0; p < kWholeSide * kWholeSide; ++p) {
    if (!wall[p] || checked[p])
      continue;
    TWholeSet string;
    string[p] = true;
    // Each wall string is walked once; checked skips its other stones later.
    Spread(string, [&](int from, int q) { return board[q] == board[from]; });
    checked |= string;
    TWholeSet touched = string;
    // Only direct neighbours of the string are added, since a region point never spreads further
    // because string[from] is false for it.
    Spread(touched, [&](int from, int q) { return string[from] && region[q]; });
    // A wall string with no region point beside it cannot matter to the problem and is skipped.
    if ((touched & ~string).none())
      continue;
    TWholeSet outside = string;
    Spread(outside, [&](int from, int q) { return string[from] && open[q]; });
    // Only the first weak string is recorded, and the area is still built.
    if ((outside & ~string).count() < 2 && area.WeakWall.empty())
      area.WeakWall = "the wall string at " + PosToStr(MakePos(p % kWholeSide, p / kWholeSide)) +
                      " has one liberty on the open board and can be taken from outside";
  }

  left = kWholeSide, top = kWholeSide, right = -1, bottom = -1;
  for (int p = 0; p < kWholeSide * kWholeSide; ++p)
    if (!open[p] && !wall[p]) {
      left = std::min(left, p % kWholeSide);
      right = std::max(right, p % kWholeSide);
      top = std::min(top, p / kWholeSide);
      bottom = std::max(bottom, p / kWholeSide);
    }
  // right stays -1 when every point is either open or wall.
  if (right < 0) {
    why = "no region is enclosed";
    return false;
  }
  // The window is the region with one more line wherever the board goes on: the wall around it.
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, kWholeSide - 1);
  bottom = std::min(bottom + 1, kWholeSide - 1);
  // E.g. a region in cols 2 to 4 and rows 0 to 3 gives a window from col 1 to 5 and row 0 to 4,
  // width 5 and height 5, since row 0 is already the edge.
  area.Board = TPlainBoard(left, top, right - left + 1, bottom - top + 1);
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) {
      const int p = row * kWholeSide + col;
      const int cell = area.Board.CellOf(col, row);
      // Open points inside the window become kOff, so they bound strings and regions as the frame
      // does; wall stones keep their colour and carry the wall flag.
      if (open[p]) {
        area.Board.Set(cell, kOff);
      } else {
        area.Board.Set(cell, board[p], wall[p]);
        if (!wall[p]) {
          // Region lists every non-wall, non-open cell in row order, empty cells included.
          area.Region.push_back(cell);
          area.InRegion[cell] = true;
        }
      }
    }
  bool defenderInside = false;
  for (const int cell : area.Region)
    defenderInside = defenderInside || area.Board.At(cell) == area.Defender;
  // Defender stones of the wall do not count; the region itself must hold one.
  if (!defenderInside) {
    why = "no stone of the defender stands in the region";
    return false;
  }
  // Targets are chosen only for a capture aim and stay empty otherwise.
  if (aim == TAim::Capture)
    ChooseTargets(area);
  return true;
}
