// Life-and-death candidates: an eye space against the edge, walled in.
#include "Catalogue.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace {

struct TEyeShape {
  std::string_view Name;
  std::string_view Rows;  // '#' an eye point, '/' between rows; the first row lies on the edge
  bool Basic;             // a shape of the first life-and-death folder
  bool Advanced;          // a shape of the second
};

// Eye spaces every player learns, and their bigger relatives.
constexpr TEyeShape kShapes[] = {
    {"直三", "###", true, false},
    {"曲三", "##/#.", true, false},
    {"直四", "####", true, true},
    {"曲四", "###/#..", true, true},
    {"丁四", "###/.#.", true, false},
    {"方四", "##/##", true, false},
    {"刀把五", "###/##.", true, true},
    {"梅花五", ".#./###/.#.", true, false},
    {"花六", ".##/###/.#.", true, true},
    {"直五", "#####", false, true},
    {"曲五", "####/#...", false, true},
    {"板六", "###/###", false, true},
    {"L形", "####/#.../#...", false, true},
    {"J形", "####/...#", false, true},
    {"板八", "####/####", false, true},
    {"七子", "####/###.", false, true},
    {"大眼", "###/###/#..", false, true},
};

using TPoint = std::pair<int, int>;  // column, row
using TPointSet = std::set<TPoint>;

TPointSet Ring(const TPointSet& inside, bool diagonal) {
  TPointSet ring;
  for (const auto& [c, r] : inside)
    for (int dc = -1; dc <= 1; ++dc)
      for (int dr = -1; dr <= 1; ++dr) {
        if ((dc == 0 && dr == 0) || (!diagonal && dc != 0 && dr != 0))
          continue;
        const TPoint p{c + dc, r + dr};
        if (OnBoard(p.first, p.second) && !inside.count(p))
          ring.insert(p);
      }
  return ring;
}

template <class T>
const T& Pick(const std::vector<T>& items, TRandom& rng) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
}

}  // namespace

TCandidate DrawLifeDeath(TFolder folder, TRandom& rng) {
  const bool advanced = folder == TFolder::Advanced;
  std::vector<const TEyeShape*> shapes;
  for (const TEyeShape& s : kShapes)
    if (advanced ? s.Advanced : s.Basic)
      shapes.push_back(&s);
  const TEyeShape& shape = *Pick(shapes, rng);

  // The eye space: in the corner (perhaps one line along the edge) or on the side.
  const bool corner = Between(0, 2, rng) < 2;
  const int col0 = corner ? Between(0, 1, rng) : Between(5, 9, rng);
  TPointSet eye;
  int row = 0;
  int col = 0;
  for (char ch : shape.Rows) {
    if (ch == '/') {
      ++row;
      col = 0;
      continue;
    }
    if (ch == '#')
      eye.insert({col0 + col, row});
    ++col;
  }
  if (!corner && Between(0, 1, rng) == 1) {
    // Mirror the shape, so that its long side may face either way along the edge.
    int maxCol = 0;
    for (const auto& p : eye)
      maxCol = std::max(maxCol, p.first);
    TPointSet mirrored;
    for (const auto& [c, r] : eye)
      mirrored.insert({col0 + maxCol - c, r});
    eye = mirrored;
  }

  // The defender's group around the eye space, the attacker's wall around that, and
  // perhaps a few outside liberties between the two.
  TPointSet shell = Ring(eye, true);
  TPointSet inner = eye;
  inner.insert(shell.begin(), shell.end());
  const int gaps = Between(0, advanced ? 2 : 1, rng);
  for (int g = 0; g < gaps; ++g) {
    std::vector<TPoint> touching;
    for (const TPoint& p : Ring(shell, false))
      if (!inner.count(p))
        touching.push_back(p);
    if (!touching.empty())
      inner.insert(Pick(touching, rng));
  }
  TPointSet wall = Ring(inner, true);

  TCandidate cand;
  const std::uint8_t defender = kWhite;
  const std::uint8_t attacker = kBlack;
  for (const auto& [c, r] : shell)
    cand.Board.Set(c, r, defender);
  for (const auto& [c, r] : wall)
    cand.Board.Set(c, r, attacker);

  // Defects: a missing stone of the group, or an attacker's stone already pushed into it.
  std::vector<TPoint> shellPoints(shell.begin(), shell.end());
  const int defects = Between(0, advanced ? 2 : 1, rng);
  for (int d = 0; d < defects; ++d) {
    const TPoint p = Pick(shellPoints, rng);
    cand.Board.Set(p.first, p.second, Between(0, 1, rng) == 0 ? kEmpty : attacker);
  }
  // Stones inside the eye space: the attacker's placements, the defender's own.
  std::vector<TPoint> eyePoints(eye.begin(), eye.end());
  const int placed = Between(0, advanced ? 2 : 1, rng);
  for (int i = 0; i < placed; ++i) {
    const TPoint p = Pick(eyePoints, rng);
    cand.Board.Set(p.first, p.second, attacker);
  }
  if (advanced && Between(0, 2, rng) == 0) {
    const TPoint p = Pick(eyePoints, rng);
    cand.Board.Set(p.first, p.second, defender);
  }

  cand.Task = Between(0, 1, rng) == 0 ? TTask::Live : TTask::Kill;
  cand.Solver = cand.Task == TTask::Live ? defender : attacker;
  cand.Family = std::string(shape.Name);
  return cand;
}
