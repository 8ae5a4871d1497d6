// Replays generated game records against a deliberately simple second implementation of the
// rules, position by position: captures, multiple captures, passes, setup and board sizes.
#include "TestUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

// The rules written the slow, obvious way: sets of points, no scan marks.
class TReferenceBoard {
public:
  // Cells are stored row by row, 0 for empty and 1 or 2 for a colour; Diagram draws 1 as 'X' and 2
  // as 'O'.
  explicit TReferenceBoard(int size) : FSize(size), FCells(static_cast<std::size_t>(size * size), 0) {}

  int At(int c, int r) const { return FCells[Index(c, r)]; }
  void Set(int c, int r, int colour) { FCells[Index(c, r)] = colour; }

  // Plays a record move: the stone replaces what was there, then dead opponent groups go.
  void Play(int c, int r, int colour) {
    Set(c, r, colour);
    // 3 - colour swaps 1 and 2, so other is always the opponent's colour.
    const int other = 3 - colour;
    // Only opponent groups next to the new stone are checked, so the mover's own group stays even
    // without liberties. A group touching the stone on two sides is cleared on the first visit; on
    // the second visit At returns 0 and the group is skipped.
    for (auto [nc, nr] : Neighbours(c, r))
      if (At(nc, nr) == other && Liberties(nc, nr).empty())
        for (auto [gc, gr] : Group(nc, nr))
          Set(gc, gr, 0);
  }

  // Only occupancy and suicide are checked: the move is played on a copy, captures included, and
  // is refused if the new stone's group then has no liberty.
  bool IsLegal(int c, int r, int colour) const {
    if (At(c, r) != 0)
      return false;
    TReferenceBoard after = *this;
    after.Play(c, r, colour);
    return !after.Liberties(c, r).empty();
  }

  // Depth-first flood fill over points of the same value as (c, r); insert(...).second is false
  // for a point already found, so no point is queued twice.
  std::set<std::pair<int, int>> Group(int c, int r) const {
    std::set<std::pair<int, int>> group{{c, r}};
    std::vector<std::pair<int, int>> todo{{c, r}};
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      for (auto n : Neighbours(x, y))
        if (At(n.first, n.second) == At(c, r) && group.insert(n).second)
          todo.push_back(n);
    }
    return group;
  }

  // Collecting liberties in a set counts an empty point shared by several stones of the group
  // once.
  std::set<std::pair<int, int>> Liberties(int c, int r) const {
    std::set<std::pair<int, int>> libs;
    for (auto [x, y] : Group(c, r))
      for (auto n : Neighbours(x, y))
        if (At(n.first, n.second) == 0)
          libs.insert(n);
    return libs;
  }

  // Row r is the outer loop, so each line is one row read by column; a 2 x 2 board with black at
  // (1, 1) gives "..\n.X\n".
  std::string Diagram() const {
    std::string out;
    for (int r = 0; r < FSize; ++r) {
      for (int c = 0; c < FSize; ++c)
        out += At(c, r) == 1 ? 'X' : At(c, r) == 2 ? 'O' : '.';
      out += '\n';
    }
    return out;
  }

private:
  // Row-major: on a 9 x 9 board (c = 2, r = 3) maps to 3 * 9 + 2 = 29.
  std::size_t Index(int c, int r) const { return static_cast<std::size_t>(r * FSize + c); }
  // Edges are clipped: a corner gets 2 neighbours, an edge point 3, any other point 4.
  std::vector<std::pair<int, int>> Neighbours(int c, int r) const {
    std::vector<std::pair<int, int>> n;
    if (c > 0) n.push_back({c - 1, r});
    if (c + 1 < FSize) n.push_back({c + 1, r});
    if (r > 0) n.push_back({c, r - 1});
    if (r + 1 < FSize) n.push_back({c, r + 1});
    return n;
  }

  int FSize;
  std::vector<int> FCells;
};

// Diagrams and ToPlay run in parallel, one entry for the root and one for each later node.
struct TGeneratedGame {
  std::string Sgf;
  std::vector<std::string> Diagrams;  // after the root and after each later node
  std::vector<int> ToPlay;
  int Captures = 0;
  int Passes = 0;
};

// Column letter first, then row: (2, 3) gives "cd".
std::string Point(int c, int r) {
  return {static_cast<char>('a' + c), static_cast<char>('a' + r)};
}

// A random but legal game: handicap setup at the root, moves that prefer contact (so groups
// die often), a pass now and then, and an occasional setup node in the middle.
TGeneratedGame Generate(int size, int moves, unsigned seed) {
  // A fixed seed makes each row of the test replay the same game on every run.
  std::mt19937 rng(seed);
  TReferenceBoard board(size);
  TGeneratedGame game;
  game.Sgf = "(;GM[1]FF[4]SZ[" + std::to_string(size) + "]";
  std::string ab;
  // Three tries at random points; a point already taken is skipped, so the root gets between one
  // and three black stones.
  for (int i = 0; i < 3; ++i) {
    const int c = static_cast<int>(rng() % static_cast<unsigned>(size));
    const int r = static_cast<int>(rng() % static_cast<unsigned>(size));
    if (board.At(c, r) == 0) {
      board.Set(c, r, 1);
      ab += "[" + Point(c, r) + "]";
    }
  }
  if (!ab.empty())
    game.Sgf += "AB" + ab;
  game.Diagrams.push_back(board.Diagram());
  int colour = 2;  // white moves first after a handicap
  game.ToPlay.push_back(colour);
  for (int m = 0; m < moves; ++m) {
    std::string node;
    // About one move in 40 is a pass. The board does not change, but the colour still swaps below.
    if (rng() % 40 == 0) {
      // On 19 x 19 half of the passes are written as "tt", the rest as an empty value.
      node = ";" + std::string(colour == 1 ? "B" : "W") + (rng() % 2 ? "[]" : (size == 19 ? "[tt]" : "[]"));
      ++game.Passes;
    } else if (rng() % 50 == 0) {
      const int c = static_cast<int>(rng() % static_cast<unsigned>(size));
      const int r = static_cast<int>(rng() % static_cast<unsigned>(size));
      const int put = static_cast<int>(rng() % 3);
      node = ";" + std::string(put == 0 ? "AE" : put == 1 ? "AB" : "AW") + "[" + Point(c, r) + "]";
      board.Set(c, r, put);
      game.Sgf += node;
      game.Diagrams.push_back(board.Diagram());
      game.ToPlay.push_back(colour);
      continue;
    } else {
      std::vector<std::pair<int, int>> candidates;
      for (int c = 0; c < size; ++c)
        for (int r = 0; r < size; ++r)
          if (board.IsLegal(c, r, colour))
            candidates.push_back({c, r});
      // With no legal point left the game ends early, so a record can have fewer nodes than moves.
      if (candidates.empty())
        break;
      auto [c, r] = candidates[rng() % candidates.size()];
      const std::string before = board.Diagram();
      board.Play(c, r, colour);
      const std::string after = board.Diagram();
      // A move without capture removes one empty point. Any more empty points afterwards means
      // stones were taken: 20 empty before and 2 captured gives 21 > 19.
      if (std::count(after.begin(), after.end(), '.') > std::count(before.begin(), before.end(), '.') - 1)
        ++game.Captures;
      node = ";" + std::string(colour == 1 ? "B" : "W") + "[" + Point(c, r) + "]";
    }
    game.Sgf += node;
    colour = 3 - colour;
    game.Diagrams.push_back(board.Diagram());
    game.ToPlay.push_back(colour);
  }
  game.Sgf += ")";
  return game;
}

}  // namespace

TEST(RandomGames, EveryPositionMatchesTheReferenceRules) {
  struct Row {
    int Size;
    int Moves;
    unsigned Seed;
  };
  // Board sizes run from 3 to 19, each with its own seed.
  const Row rows[] = {{5, 120, 1}, {7, 200, 2}, {9, 300, 3}, {13, 300, 4}, {19, 350, 5}, {3, 40, 6}};
  int captures = 0;
  int passes = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE("size " + std::to_string(row.Size));
    const TGeneratedGame game = Generate(row.Size, row.Moves, row.Seed);
    captures += game.Captures;
    passes += game.Passes;
    TGoKernel k;
    Load(k, game.Sgf);
    ASSERT_EQ(k.Size, row.Size);
    for (std::size_t i = 0; i < game.Diagrams.size(); ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      ASSERT_EQ(Diagram(k), game.Diagrams[i]);
      ASSERT_EQ(k.ToPlay, game.ToPlay[i]);
      // GoToNext is only asserted between nodes; past the last node it must fail, as checked after
      // the loop.
      if (i + 1 < game.Diagrams.size()) {
        ASSERT_TRUE(k.GoToNext(1));
      }
    }
    EXPECT_FALSE(k.GoToNext(1));
    // Going back rebuilds from scratch and must agree too.
    for (std::size_t i = game.Diagrams.size() - 1; i > 0; i -= std::min<std::size_t>(i, 7)) {
      // GoToPrev is repeated until Current is the node NodeAt gives for index i.
      while (NodeAt(k, static_cast<int>(i)) != k.Current)
        ASSERT_TRUE(k.GoToPrev());
      ASSERT_EQ(Diagram(k), game.Diagrams[i]);
    }
  }
  // The generator must really exercise captures and passes.
  EXPECT_GT(captures, 50);
  // These bounds make the run fail if the seeds stop producing enough captures and passes.
  EXPECT_GT(passes, 5);
}

TEST(RandomGames, PlayMoveAgreesWithTheReferenceOnLegality) {
  // Points are drawn at random, so many are occupied or illegal, and PlayMove's refusals are
  // compared as well.
  std::mt19937 rng(11);
  for (int size : {5, 9}) {
    TGoKernel k(size);
    Load(k, "(;SZ[" + std::to_string(size) + "])");
    TReferenceBoard board(size);
    int colour = 1;
    for (int m = 0; m < 200; ++m) {
      const int c = static_cast<int>(rng() % static_cast<unsigned>(size));
      const int r = static_cast<int>(rng() % static_cast<unsigned>(size));
      const bool legal = board.IsLegal(c, r, colour);
      SCOPED_TRACE(Point(c, r));
      ASSERT_EQ(k.PlayMove(MakePos(c, r)), legal) << board.Diagram();
      if (legal) {
        board.Play(c, r, colour);
        // The colour swaps only after an accepted move, as in the reference.
        colour = 3 - colour;
      }
      // The whole board is compared after every attempt, refused ones included, so a refused move
      // must leave the board unchanged.
      ASSERT_EQ(Diagram(k), board.Diagram());
    }
  }
}
