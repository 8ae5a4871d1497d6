/*
 * Turns a whole-board position into the solver's playing area. BuildArea floods the open board
 * from beyond the stones' bounding box, grows the wall from every string touching it, and refuses
 * walls short of outside liberties. It then frames the rest in a window whose cells map back to
 * board points through CellOf, ColOf and RowOf. StringAt is the whole-board string walk behind the
 * wall check and the capture-target narrowing, and ZobristKeys gives each window cell its stone
 * keys.
 */
#include "SolverArea.h"

#include <algorithm>

namespace {

using TPointSet = TBoardPoints;

// Flood from every seed through the points that pass, marking them in set.
template <class TPass>
void Flood(std::vector<int> stack, TPointSet& set, TPass&& pass) {
  // Seeds must already be marked in set, since only newly reached neighbours are marked; the stack
  // is taken by value, so the caller's seed list survives.
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    const int col = p % kBoardSize;
    const int row = p / kBoardSize;
    for (int d = 0; d < 4; ++d) {
      const int c = col + kDCol[d];
      const int r = row + kDRow[d];
      const int q = r * kBoardSize + c;
      // OnBoard is tested before q is used: a column step past the edge would otherwise wrap q
      // onto the neighbouring row.
      if (OnBoard(c, r) && !set[q] && pass(q)) {
        set[q] = true;
        stack.push_back(q);
      }
    }
  }
}

// Keep as targets only the defender's weakest strings.
void ChooseCaptureTargets(const TFullBoard& board, TArea& area) {
  struct TString {
    TPointSet Stones;
    int Liberties = 0;
  };
  std::vector<TString> strings;
  TPointSet done;
  // done is keyed by board point, so a string is walked once even when several region cells lie on
  // it.
  for (int cell : area.Region) {
    const int p = area.RowOf(cell) * kBoardSize + area.ColOf(cell);
    if (!area.Target[cell] || done[p])
      continue;
    TString s;
    TPointSet liberties;
    StringAt(board, area.ColOf(cell), area.RowOf(cell), s.Stones, liberties);
    done |= s.Stones;
    s.Liberties = static_cast<int>(liberties.count());
    strings.push_back(s);
  }
  // Ties all stay targets: strings with 2, 2 and 3 liberties keep both 2-liberty strings and lose
  // the 3-liberty one.
  int fewest = kBoardSize * kBoardSize;
  for (const TString& s : strings)
    fewest = std::min(fewest, s.Liberties);
  for (const TString& s : strings)
    if (s.Liberties > fewest)
      for (int cell : area.Region)
        if (s.Stones[area.RowOf(cell) * kBoardSize + area.ColOf(cell)])
          area.Target[cell] = false;
}

}  // namespace

void StringAt(const TFullBoard& board, int col, int row, TBoardPoints& stones, TBoardPoints& liberties) {
  // The sets are added to, not cleared; marking before pushing keeps each stone on the stack once.
  const std::uint8_t colour = board.At(col, row);
  std::vector<int> stack{row * kBoardSize + col};
  stones[stack.back()] = true;
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    for (int d = 0; d < 4; ++d) {
      const int c = p % kBoardSize + kDCol[d];
      const int r = p / kBoardSize + kDRow[d];
      if (!OnBoard(c, r))
        continue;
      const int q = r * kBoardSize + c;
      if (board.At(c, r) == kEmpty)
        liberties[q] = true;
      else if (board.At(c, r) == colour && !stones[q]) {
        stones[q] = true;
        stack.push_back(q);
      }
    }
  }
}

int TArea::CellOf(int col, int row) const {
  const int x = col - OriginCol;
  const int y = row - OriginRow;
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    return -1;
  // The +1 on both axes skips the frame: with Stride 7, the point two right of the origin in its
  // top row is cell 7 + 3 = 10, and ColOf(10) = 10 % 7 - 1 + OriginCol = OriginCol + 2.
  return (y + 1) * Stride + x + 1;
}

TGoPos TArea::PosOf(int cell) const {
  return MakePos(ColOf(cell), RowOf(cell));
}

bool BuildArea(const TFullBoard& board, std::uint8_t attacker, TGoal goal, TArea& area, std::string& why) {
  area = TArea{};
  area.Attacker = attacker;
  area.Defender = Opponent(attacker);
  area.Goal = goal;

  int minCol = kBoardSize, minRow = kBoardSize, maxCol = -1, maxRow = -1;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col)
      if (board.At(col, row) != kEmpty) {
        minCol = std::min(minCol, col);
        maxCol = std::max(maxCol, col);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
      }
  if (maxCol < 0) {
    why = "the board is empty";
    return false;
  }

  // The open board: every empty point reachable from beyond the stones' bounding box.
  TPointSet outside;
  std::vector<int> seeds;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col)
      if (col < minCol - 1 || col > maxCol + 1 || row < minRow - 1 || row > maxRow + 1) {
        outside[row * kBoardSize + col] = true;
        seeds.push_back(row * kBoardSize + col);
      }
  if (seeds.empty()) {
    why = "the stones leave no open board";
    return false;
  }
  Flood(seeds, outside, [&](int q) { return board.Colour[q] == kEmpty; });

  // The wall: every string that touches the open board.
  TPointSet wall;
  // Seeds are stones of this colour beside an open point; the flood, passing only that colour,
  // then adds the rest of each such string.
  for (std::uint8_t colour : {kBlack, kWhite}) {
    seeds.clear();
    for (int p = 0; p < kBoardSize * kBoardSize; ++p) {
      if (board.Colour[p] != colour)
        continue;
      const int col = p % kBoardSize;
      const int row = p / kBoardSize;
      for (int d = 0; d < 4; ++d) {
        const int c = col + kDCol[d];
        const int r = row + kDRow[d];
        if (OnBoard(c, r) && outside[r * kBoardSize + c]) {
          wall[p] = true;
          seeds.push_back(p);
          break;
        }
      }
    }
    Flood(seeds, wall, [&](int q) { return board.Colour[q] == colour; });
  }

  // A wall string next to the enclosure but short of liberties on the open board could be
  // taken from outside, and the stones inside would not be fighting the fight the area shows.
  const TPointSet enclosed = ~(outside | wall);
  TPointSet wallDone;
  for (int p = 0; p < kBoardSize * kBoardSize; ++p) {
    if (!wall[p] || wallDone[p])
      continue;
    TPointSet stones, liberties;
    StringAt(board, p % kBoardSize, p / kBoardSize, stones, liberties);
    wallDone |= stones;
    TPointSet around;
    // around holds every on-board neighbour of the string, its own stones included; those are
    // wall, so only the test against enclosed matters.
    for (int q = 0; q < kBoardSize * kBoardSize; ++q)
      if (stones[q])
        for (int d = 0; d < 4; ++d)
          if (OnBoard(q % kBoardSize + kDCol[d], q / kBoardSize + kDRow[d]))
            around[q + kDCol[d] + kDRow[d] * kBoardSize] = true;
    // Only liberties on the open board count: a string beside the enclosure with two outside and
    // four inside liberties fails, as 2 < kWallLiberties.
    if ((around & enclosed).any() && static_cast<int>((liberties & outside).count()) < kWallLiberties) {
      why = "a wall string has too few liberties outside";
      return false;
    }
  }

  int rMinCol = kBoardSize, rMinRow = kBoardSize, rMaxCol = -1, rMaxRow = -1;
  for (int p = 0; p < kBoardSize * kBoardSize; ++p)
    if (!outside[p] && !wall[p]) {
      rMinCol = std::min(rMinCol, p % kBoardSize);
      rMaxCol = std::max(rMaxCol, p % kBoardSize);
      rMinRow = std::min(rMinRow, p / kBoardSize);
      rMaxRow = std::max(rMaxRow, p / kBoardSize);
    }
  if (rMaxCol < 0) {
    why = "no area is enclosed";
    return false;
  }

  // The region's box widened by one line, clamped to the board: region columns 0 to 3 and rows 0
  // to 1 give origin (0, 0), Width 5, Height 3, Stride 7 and 35 cells.
  area.OriginCol = std::max(rMinCol - 1, 0);
  area.OriginRow = std::max(rMinRow - 1, 0);
  area.Width = std::min(rMaxCol + 1, kBoardSize - 1) - area.OriginCol + 1;
  area.Height = std::min(rMaxRow + 1, kBoardSize - 1) - area.OriginRow + 1;
  area.Stride = area.Width + 2;
  area.CellCount = area.Stride * (area.Height + 2);

  for (int row = area.OriginRow; row < area.OriginRow + area.Height; ++row)
    for (int col = area.OriginCol; col < area.OriginCol + area.Width; ++col) {
      const int p = row * kBoardSize + col;
      const int cell = area.CellOf(col, row);
      // Open-board points inside the window get neither flag, and the solver board leaves them as
      // border.
      if (wall[p]) {
        area.Immortal[cell] = true;
      } else if (!outside[p]) {
        area.InRegion[cell] = true;
        area.Region.push_back(cell);
        if (board.Colour[p] == area.Defender)
          area.Target[cell] = true;
      }
    }
  if (area.Target.none()) {
    why = "no stone of the defender inside the enclosure";
    return false;
  }
  // Runs after the empty check, so a kill keeps every defender stone inside as target.
  if (goal == TGoal::Capture)
    ChooseCaptureTargets(board, area);
  return true;
}

const std::array<std::array<std::uint64_t, 2>, kMaxCells>& ZobristKeys() {
  // Built once on first call; the second index is the stone colour minus one.
  static const auto keys = [] {
    std::array<std::array<std::uint64_t, 2>, kMaxCells> k{};
    std::uint64_t state = 0x5EED0F7A0B1C2D3Eull;
    auto next = [&state] {  // splitmix64: fixed keys, so hashes are the same in every run
      std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    };
    for (auto& cell : k)
      for (auto& key : cell)
        key = next();
    return k;
  }();
  return keys;
}
