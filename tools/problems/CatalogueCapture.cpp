// Capturing candidates: a few cut-off stones of the defender in a walled corner.
#include "Catalogue.h"

#include "Diagram.h"
#include "SolverBoard.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The walled box in the corner: columns 0..Width-1 and rows 0..Height-1 are open to play.
struct TBox {
  int Width;
  int Height;
  bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < Width && row < Height; }
};

// The wall is the defender's, the friends the cut-off stones try to reach; or each wall point
// takes the colour of the nearest stone inside, so that stones near it lean on a friendly
// wall.
void BuildWall(const TBox& box, bool defenders, TCandidate& cand) {
  for (int row = 0; row <= box.Height; ++row)
    for (int col = 0; col <= box.Width; ++col) {
      if (box.Inside(col, row))
        continue;
      int best = 1000;
      std::uint8_t colour = kWhite;
      for (int r = 0; r < box.Height; ++r)
        for (int c = 0; c < box.Width; ++c) {
          const std::uint8_t there = cand.Board.At(c, r);
          const int d = std::abs(c - col) + std::abs(r - row);
          if (!defenders && there != kEmpty && d <= 2 && (d < best || (d == best && there == kWhite))) {
            best = d;
            colour = there;
          }
        }
      cand.Board.Set(col, row, colour);
    }
}

void Place(TCandidate& cand, const TBox& box, int col, int row, std::uint8_t colour) {
  if (box.Inside(col, row))
    cand.Board.Set(col, row, colour);
}

// A few more stones near the given point, of either colour.
void Sprinkle(TCandidate& cand, const TBox& box, int col, int row, int count, TRandom& rng) {
  for (int i = 0; i < count; ++i) {
    const int c = col + Between(-2, 2, rng);
    const int r = row + Between(-2, 2, rng);
    if (box.Inside(c, r) && cand.Board.At(c, r) == kEmpty)
      cand.Board.Set(c, r, Between(0, 1, rng) == 0 ? kBlack : kWhite);
  }
}

// White stones hemmed in by Black, with one to three liberties left open.
void Surround(TCandidate& cand, const TBox& box, TRandom& rng) {
  const int col = Between(0, box.Width - 2, rng);
  const int row = Between(0, std::min(2, box.Height - 2), rng);
  const int size = Between(1, 3, rng);
  std::vector<std::pair<int, int>> stones{{col, row}};
  for (int i = 1; i < size; ++i) {
    // A step that left the box added no stone, so the draw may point past the last one; it
    // still draws from 0..i-1 so that every other draw stays as it was.
    const auto pick = static_cast<std::size_t>(Between(0, i - 1, rng));
    const auto [c, r] = stones[std::min(pick, stones.size() - 1)];
    const int d = Between(0, 3, rng);
    if (box.Inside(c + kDCol[d], r + kDRow[d]))
      stones.push_back({c + kDCol[d], r + kDRow[d]});
  }
  for (const auto& [c, r] : stones)
    Place(cand, box, c, r, kWhite);
  std::vector<std::pair<int, int>> liberties;
  for (const auto& [c, r] : stones)
    for (int d = 0; d < 4; ++d) {
      const int lc = c + kDCol[d];
      const int lr = r + kDRow[d];
      if (box.Inside(lc, lr) && cand.Board.At(lc, lr) == kEmpty &&
          std::find(liberties.begin(), liberties.end(), std::make_pair(lc, lr)) == liberties.end())
        liberties.push_back({lc, lr});
    }
  std::shuffle(liberties.begin(), liberties.end(), rng);
  // At least one liberty is taken, so that the stones are in trouble.
  const int open = std::min(Between(1, 3, rng), static_cast<int>(liberties.size()) - 1);
  for (std::size_t i = static_cast<std::size_t>(std::max(open, 1)); i < liberties.size(); ++i)
    cand.Board.Set(liberties[i].first, liberties[i].second, kBlack);
  Sprinkle(cand, box, col, row, Between(0, 3, rng), rng);
}

// Ladders towards the corner, small enough to prove quickly; the variations of the
// generator add breakers and helpers.
constexpr std::string_view kLadders[] = {
    R"(
      . . . . . O
      . . . . . O
      . . . . . O
      . . O X . O
      . X X . . O
      O O O O O O)",
    R"(
      . . . . . . O
      . . . . . . O
      . . . . . . O
      . . O X . . O
      . X X . . . O
      O O O O O O O)",
};

// Throw-ins that White must take, found by searching every small corner: the learner
// sees the stone sacrificed and the white stones taken after all.
constexpr std::string_view kThrowIns[] = {
    ". . O . O\n. O X X O\nO X . . O\nO O O O O",
    "O . O X O\n. . . . O\nX X X . O\nO O O O O",
    "O . O . O\n. . X . O\nX X X . O\nO O O O O",
    ". . O . O\n. O X . O\nX X X . O\nO O O O O",
    ". . O . X\nO . O . X\nX O . . X\nX X X X X",
    ". O X . X\n. . O O X\nX O . . X\nX X X X X",
    ". O . O X\n. O . . X\n. . X . X\nX X X X X",
    ". O . O X\n. O . . X\n. O X . X\nX X X X X",
    ". O O . X\n. . O . X\n. O X . X\nX X X X X",
    ". O X X X\nO . O . X\n. . O . X\nX X X X X",
    "X . . O X\n. . O . X\n. O O . X\nX X X X X",
    ". . . X X\nO . O . X\nX O O . X\nX X X X X",
};

void ThrowIn(TCandidate& cand, TRandom& rng) {
  const std::size_t i = static_cast<std::size_t>(Between(0, static_cast<int>(std::size(kThrowIns)) - 1, rng));
  ParseDiagram(kThrowIns[i], cand.Board);
}

void Ladder(TCandidate& cand, TRandom& rng) {
  const std::size_t i = static_cast<std::size_t>(Between(0, static_cast<int>(std::size(kLadders)) - 1, rng));
  ParseDiagram(kLadders[i], cand.Board);
  cand.Budget = 4'000'000;
}

// Two white stones on a diagonal, each with two liberties, one of them shared.
void Double(TCandidate& cand, const TBox& box, TRandom& rng) {
  const int col = Between(0, 3, rng);
  const int row = Between(0, 3, rng);
  Place(cand, box, col, row, kWhite);
  Place(cand, box, col + 1, row + 1, kWhite);
  const bool first = Between(0, 1, rng) == 0;
  Place(cand, box, first ? col + 1 : col, first ? row : row + 1, kBlack);
  for (const auto& [c, r] : {std::make_pair(col, row), std::make_pair(col + 1, row + 1)}) {
    std::vector<std::pair<int, int>> liberties;
    for (int d = 0; d < 4; ++d)
      if (box.Inside(c + kDCol[d], r + kDRow[d]) && cand.Board.At(c + kDCol[d], r + kDRow[d]) == kEmpty)
        liberties.push_back({c + kDCol[d], r + kDRow[d]});
    std::shuffle(liberties.begin(), liberties.end(), rng);
    // Keep two liberties, the shared point among them.
    int kept = 0;
    for (const auto& [lc, lr] : liberties) {
      const bool shared = (lc == col + 1 && lr == row) || (lc == col && lr == row + 1);
      if (shared || kept < 1) {
        if (!shared)
          ++kept;
        continue;
      }
      cand.Board.Set(lc, lr, kBlack);
    }
  }
  Sprinkle(cand, box, col, row, Between(0, 2, rng), rng);
}

// A dense tangle of stones in a small box.
void Tangle(TCandidate& cand, const TBox& box, TRandom& rng) {
  for (int row = 0; row < box.Height; ++row)
    for (int col = 0; col < box.Width; ++col) {
      const int roll = Between(0, 19, rng);
      cand.Board.Set(col, row, roll < 11 ? kEmpty : roll < 16 ? kBlack : kWhite);
    }
}

// Whether some black move makes the shape of a motif worth solving: a throw-in that White
// can take at once while a target is in atari, or two targets in atari together.
bool HasMotifShape(const TCandidate& cand) {
  TArea area;
  std::string why;
  if (!LegalPosition(cand.Board) || !BuildArea(cand.Board, kBlack, TGoal::Capture, area, why))
    return false;
  const TSolverBoard start(area, cand.Board);
  for (int cell : area.Region) {
    TSolverBoard b = start;
    if (!b.Play(cell, kBlack))
      continue;
    const int inAtari = b.TargetStringsInAtari();
    TStringScan own;
    b.Scan(cell, own);
    if (inAtari >= 2 || (inAtari == 1 && own.StoneCount == 1 && own.LibertyCount == 1))
      return true;
  }
  return false;
}

}  // namespace

TCandidate DrawCapture(TRandom& rng) {
  TCandidate cand;
  const int motif = Between(0, 8, rng);
  if (motif == 8) {
    ThrowIn(cand, rng);
    cand.Family = "throw-in";
    cand.Task = TTask::Capture;
    cand.Solver = kBlack;
    return cand;
  }
  if (motif == 6 || motif == 7) {
    for (int tries = 0; tries < 200; ++tries) {
      cand = TCandidate{};
      const TBox box{Between(4, 5, rng), Between(3, 5, rng)};
      Tangle(cand, box, rng);
      BuildWall(box, Between(0, 1, rng) == 0, cand);
      if (HasMotifShape(cand))
        break;
    }
    cand.Family = "tangle";
    cand.Task = TTask::Capture;
    cand.Solver = kBlack;
    return cand;
  }
  // Ladders need room to run; the other motifs are fought close by.
  const TBox box = motif == 3 ? TBox{Between(6, 7, rng), Between(6, 7, rng)} : TBox{Between(4, 6, rng), Between(4, 6, rng)};
  if (motif <= 2) {
    Surround(cand, box, rng);
    cand.Family = "surround";
  } else if (motif <= 3) {
    Ladder(cand, rng);
    cand.Family = "ladder";
    cand.Task = TTask::Capture;
    cand.Solver = kBlack;
    return cand;
  } else {
    Double(cand, box, rng);
    cand.Family = "double";
  }
  BuildWall(box, Between(0, 1, rng) == 0, cand);
  cand.Task = TTask::Capture;
  cand.Solver = kBlack;
  return cand;
}

TCandidate DrawMarking(TRandom& rng) {
  TCandidate cand;
  cand.Marking = true;
  const TBox box{Between(4, 6, rng), Between(4, 6, rng)};
  if (Between(0, 2, rng) == 0) {
    // White stones short of liberties: where can Black take them?
    cand.MarkTask = TMarkTask::BlackCaptures;
    cand.Family = "提子点";
    const int strings = Between(1, 2, rng);
    for (int i = 0; i < strings; ++i) {
      const int col = Between(0, box.Width - 1, rng);
      const int row = Between(0, box.Height - 1, rng);
      if (cand.Board.At(col, row) != kEmpty)
        continue;
      cand.Board.Set(col, row, kWhite);
      std::vector<std::pair<int, int>> liberties;
      for (int d = 0; d < 4; ++d)
        if (box.Inside(col + kDCol[d], row + kDRow[d]) && cand.Board.At(col + kDCol[d], row + kDRow[d]) == kEmpty)
          liberties.push_back({col + kDCol[d], row + kDRow[d]});
      std::shuffle(liberties.begin(), liberties.end(), rng);
      for (std::size_t l = 1; l < liberties.size(); ++l)
        cand.Board.Set(liberties[l].first, liberties[l].second, kBlack);
    }
    return cand;
  }
  // A few stones: count the liberties of the white ones.
  cand.MarkTask = TMarkTask::WhiteLiberties;
  cand.Family = "数气";
  const int white = Between(1, 3, rng);
  const int black = Between(1, 4, rng);
  for (int i = 0; i < white + black; ++i) {
    const int c = Between(0, box.Width - 1, rng);
    const int r = Between(0, box.Height - 1, rng);
    cand.Board.Set(c, r, i < white ? kWhite : kBlack);
  }
  return cand;
}
