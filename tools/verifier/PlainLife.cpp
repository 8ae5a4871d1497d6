#include "PlainLife.h"

#include <array>
#include <vector>

/* Benson's test. A region is a connected set of cells that hold no stone of colour. It helps
   a string of colour when every empty cell in it is a liberty of that string. Strings that
   are helped by fewer than two regions are dropped, then every region next to a dropped
   string, until nothing changes; the strings left can never be captured. A region holding an
   opponent's wall stone reaches the open board outside the window, so it helps no string. */
TPlainSet SafeStones(const TPlainBoard& board, std::uint8_t colour) {
  struct TString {
    TPlainSet Stones;
    bool Wall = false;
    bool Alive = true;
  };
  struct TRegion {
    std::vector<int> Empty;    // its empty cells
    std::vector<int> Strings;  // strings next to it
    std::vector<int> Helps;    // strings for which every empty cell is a liberty
    bool Open = false;
    bool Kept = true;
  };
  const int first = board.FirstCell();
  const int end = board.EndCell();
  std::array<int, kPlainCells> stringOf;
  stringOf.fill(-1);
  std::vector<TString> strings;
  for (int c = first; c < end; ++c)
    if (board.At(c) == colour && stringOf[c] < 0) {
      TString s;
      s.Stones = board.StringAt(c, nullptr, &s.Wall);
      for (int d = c; d < end; ++d)
        if (s.Stones[d])
          stringOf[d] = static_cast<int>(strings.size());
      strings.push_back(s);
    }
  if (strings.empty())
    return {};

  std::vector<TRegion> regions;
  TPlainSet seen;
  for (int c = first; c < end; ++c) {
    const std::uint8_t at = board.At(c);
    if (at == colour || at == kOff || seen[c])
      continue;
    TRegion r;
    std::vector<int> stack{c};
    seen[c] = true;
    while (!stack.empty()) {
      const int x = stack.back();
      stack.pop_back();
      if (board.At(x) == kEmpty)
        r.Empty.push_back(x);
      r.Open = r.Open || (board.At(x) != kEmpty && board.IsWall(x));
      for (const int n : board.Around(x)) {
        const std::uint8_t a = board.At(n);
        if (a == kOff || seen[n])
          continue;
        if (a == colour) {
          bool known = false;
          for (const int s : r.Strings)
            known = known || s == stringOf[n];
          if (!known)
            r.Strings.push_back(stringOf[n]);
          continue;
        }
        seen[n] = true;
        stack.push_back(n);
      }
    }
    for (const int s : r.Strings) {
      // A region without an empty cell would hold stones without liberties: it helps nobody.
      bool helps = !r.Open && !r.Empty.empty();
      for (const int x : r.Empty) {
        bool liberty = false;
        for (const int n : board.Around(x))
          liberty = liberty || (board.At(n) == colour && stringOf[n] == s);
        helps = helps && liberty;
      }
      if (helps)
        r.Helps.push_back(s);
    }
    regions.push_back(r);
  }

  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t s = 0; s < strings.size(); ++s) {
      if (!strings[s].Alive || strings[s].Wall)
        continue;
      int helpers = 0;
      for (const TRegion& r : regions)
        if (r.Kept)
          for (const int h : r.Helps)
            helpers += h == static_cast<int>(s) ? 1 : 0;
      if (helpers < 2) {
        strings[s].Alive = false;
        changed = true;
      }
    }
    for (TRegion& r : regions) {
      if (!r.Kept)
        continue;
      for (const int s : r.Strings)
        if (!strings[s].Alive) {
          r.Kept = false;
          changed = true;
          break;
        }
    }
  }
  TPlainSet safe;
  for (const TString& s : strings)
    if (s.Alive)
      safe |= s.Stones;
  return safe;
}
