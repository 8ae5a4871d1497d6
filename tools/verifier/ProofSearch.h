#pragma once

// The verifier's search: plain depth-first search of the region's moves and the pass, deepened
// one move at a time, with a table of solved positions. It plays the game to its end, so the
// goal is judged by Go itself:
//   - Kill: the game ends when both pass; the defender wins when any of its stones is still in
//     the region (it lives, or lives in seki). Giving up stones is a defence like any other.
//     The attacker has killed the group once no stone of it is left in the region: stones the
//     defender plays there afterwards are a new group inside the attacker's area. Proofs end
//     early only on theorems: a defender stone that can never be captured wins at once; so
//     does the attacker when every point of the region it does not hold for ever touches such
//     an attacker stone, as it can then fill every point.
//   - Capture: the attacker wins on taking a stone that stands on a target string's point,
//     unless the defender could take the capturing stones back at once: a ko counts only for
//     the ko master, and after a bigger take-back on a target's point play goes on. The defender wins
//     when every target string can never be captured (joined to the wall, two liberties that
//     each join it, or alive), or when both pass with all of them still
//     there.
// Ko: each position is solved twice, once with each side as ko master (that side may ignore
// the ban on repeating a board, the other may never repeat one). Different results mean ko.
// A result found without any ko is kept for both masters. The search of one problem gives up,
// answering Unknown, after a fixed number of positions.

#include "ProblemArea.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The result of a position or a move for the side it is judged for, with best play by both.
enum class TOutcome : std::uint8_t { Win, Loss, Ko, Unknown };

// A position reached by play: the board and every board seen on the way, the current one last.
struct TLine {
  TPlainBoard Board{0, 0, 1, 1};
  std::vector<std::uint64_t> Seen;
};

// The pass, where a move cell is expected.
inline constexpr int kPassMove = -1;

class TProofSearch {
public:
  //A search of the area's problem. Unless sekiLives, only stones that can never be captured
  //save the defender, so that a life in seki is found by the difference.
  explicit TProofSearch(const TProblemArea& area, bool sekiLives = true);

  //Play colour on cell (or pass) at the end of line; false when the move is illegal there or
  //repeats a board of the line.
  static bool Extend(TLine& line, std::uint8_t colour, int cell, TPlainMove* move = nullptr);
  //The result for toMove at the end of line; Unknown once the problem's search budget is spent.
  TOutcome Judge(const TLine& line, std::uint8_t toMove);
  //The result for mover of playing cell (or passing) at the end of line; the move must be legal.
  TOutcome JudgeMove(const TLine& line, std::uint8_t mover, int cell);
  //Positions searched so far.
  std::uint64_t Nodes() const { return FNodes; }

private:
  enum TValue : std::uint8_t { kLoss, kWin, kOpen };
  struct TEntry {
    TValue Value = kOpen;
    std::int16_t Depth = 0;  // for an open value: searched this deep without a result
    std::int16_t Best = kPassMove;
  };

  TOutcome Combine(const TLine& line, std::uint8_t toMove, int move);
  // byKo is set when the value found depends on who is ko master.
  TValue Solve(const TLine& line, std::uint8_t toMove, int move, std::uint8_t master, bool& byKo);
  TValue Search(const TPlainBoard& board, std::uint8_t toMove, bool afterPass, int depth, int& oldestSeen,
                bool& byKo);
  TValue MoveValue(const TPlainBoard& board, std::uint8_t toMove, bool afterPass, int move, int depth,
                   int& oldestSeen, bool& byKo);
  std::vector<int> Ordered(const TPlainBoard& board) const;
  enum TDecision : std::uint8_t { kUnsettled, kAttackerWins, kDefenderWins };
  bool Settled(const TPlainBoard& board, std::uint8_t toMove, TValue& value);
  TDecision Decided(const TPlainBoard& board) const;
  TValue GameOver(const TPlainBoard& board, std::uint8_t toMove) const;
  std::uint64_t Key(const TPlainBoard& board, std::uint8_t toMove, bool afterPass, bool master) const;

  const TProblemArea& FArea;
  bool FSekiLives;
  std::uint8_t FMaster = kBlack;
  std::vector<int> FMoves;          // the cells of the region's pockets that hold the goal's stones
  TPlainSet FTargetCells;
  std::vector<std::uint64_t> FPath;  // boards from the line's start to the searched position
  std::vector<std::array<int, 2>> FKillers;  // by length of the path: moves that last won there
  std::unordered_map<std::uint64_t, TEntry> FTable;
  std::unordered_map<std::uint64_t, TDecision> FSettled;  // by the stones alone
  std::uint64_t FNodes = 0;
  std::uint64_t FBudget = 0;
};
