#include "Benson.h"

#include <algorithm>
#include <array>

namespace {

// Chains are tracked as bits of a 64-bit set; an area never holds more chains of one colour.
constexpr int kMaxChains = 64;

struct TRegion {
  std::uint64_t Boundary;  // chains next to the region
  std::uint64_t Vital;     // chains next to every empty point of the region
};

}  // namespace

TCellSet UnconditionallyAlive(const TSolverBoard& board, std::uint8_t colour) {
  const TArea& area = board.Area();
  const int cells = area.CellCount;
  std::array<std::int8_t, kMaxCells> chainOf;
  chainOf.fill(-1);
  std::array<std::int16_t, kMaxCells> stack;
  std::uint64_t immortal = 0;
  int chainCount = 0;

  for (int cell = 0; cell < cells; ++cell) {
    if (board.At(cell) != colour || chainOf[cell] >= 0)
      continue;
    if (chainCount == kMaxChains) {
      TCellSet wall;  // too many chains to test: only the wall is sure
      for (int c = 0; c < cells; ++c)
        wall[c] = area.Immortal[c] && board.At(c) == colour;
      return wall;
    }
    const auto id = static_cast<std::int8_t>(chainCount++);
    int top = 0;
    chainOf[cell] = id;
    stack[top++] = static_cast<std::int16_t>(cell);
    while (top > 0) {
      const int c = stack[--top];
      if (area.Immortal[c])
        immortal |= std::uint64_t{1} << id;
      for (int n : board.Neighbours(c))
        if (board.At(n) == colour && chainOf[n] < 0) {
          chainOf[n] = id;
          stack[top++] = static_cast<std::int16_t>(n);
        }
    }
  }

  // Regions: connected points that hold no stone of colour. One that holds a wall stone of the
  // opponent reaches the open board and can never be an eye.
  // Fixed arrays: this runs at every node of the search, and a region holds at least one cell.
  std::array<TRegion, kMaxCells> regions;
  int regionCount = 0;
  TCellSet seen;
  for (int cell = 0; cell < cells; ++cell) {
    const std::uint8_t c0 = board.At(cell);
    if (c0 == colour || c0 == kBorder || seen[cell])
      continue;
    TRegion region{0, ~std::uint64_t{0}};
    bool small = true;
    bool anyEmpty = false;
    int top = 0;
    seen[cell] = true;
    stack[top++] = static_cast<std::int16_t>(cell);
    while (top > 0) {
      const int c = stack[--top];
      if (area.Immortal[c])
        small = false;
      std::uint64_t next = 0;
      for (int n : board.Neighbours(c)) {
        const std::uint8_t there = board.At(n);
        if (there == colour) {
          next |= std::uint64_t{1} << chainOf[n];
        } else if (there != kBorder && !seen[n]) {
          seen[n] = true;
          stack[top++] = static_cast<std::int16_t>(n);
        }
      }
      region.Boundary |= next;
      if (board.At(c) == kEmpty) {
        region.Vital &= next;
        anyEmpty = true;
      }
    }
    if (!anyEmpty)
      region.Vital = region.Boundary;
    if (small)
      regions[regionCount++] = region;
  }

  std::uint64_t alive = chainCount == kMaxChains ? ~std::uint64_t{0} : (std::uint64_t{1} << chainCount) - 1;
  std::array<bool, kMaxCells> regionKept;
  std::fill_n(regionKept.begin(), regionCount, true);
  for (bool changed = true; changed;) {
    changed = false;
    for (int k = 0; k < chainCount; ++k) {
      const std::uint64_t bit = std::uint64_t{1} << k;
      if (!(alive & bit) || (immortal & bit))
        continue;
      int vital = 0;
      for (int r = 0; r < regionCount && vital < 2; ++r)
        if (regionKept[r] && (regions[r].Vital & bit))
          ++vital;
      if (vital < 2) {
        alive &= ~bit;
        changed = true;
      }
    }
    for (int r = 0; r < regionCount; ++r)
      if (regionKept[r] && (regions[r].Boundary & ~alive)) {
        regionKept[r] = false;
        changed = true;
      }
  }

  TCellSet result;
  for (int cell = 0; cell < cells; ++cell)
    if (chainOf[cell] >= 0 && (alive & (std::uint64_t{1} << chainOf[cell])))
      result[cell] = true;
  return result;
}
