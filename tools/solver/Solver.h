#pragma once

/* Exact search of one area. The attacker wins by capturing any target stone. The defender
   wins when every target stone is unconditionally alive (wall strings count as alive, so a
   target that joins its wall has escaped), or when both sides pass in a row, which also
   covers seki. A position that repeats on the line of play is won by the ko master, the side
   that may ignore the ko ban: solving once with each side as ko master tells whether a
   result hangs on a ko.

   The search deepens one ply at a time, so the depth of a result is the length of the
   shortest forced win: "the attacker wins within 7 plies" and so on. */

#include "SolverBoard.h"

#include <cstdint>
#include <vector>

enum class TOutcome : std::uint8_t { Unknown = 0, AttackerWins = 1, DefenderWins = 2 };

// Cell 0 is always part of the frame, so it can stand for a pass.
inline constexpr int kPassCell = 0;

struct TSolveResult {
  TOutcome Outcome = TOutcome::Unknown;
  int Depth = 0;     // plies of the proof found: the shortest forced win
  int Best = -1;     // a winning move of the side to move (a cell or kPassCell), -1 if it loses
};

struct TSolverLimits {
  int MaxDepth = 60;                      // plies
  std::uint64_t NodeLimit = 20'000'000;  // per call of Solve
};

//The winner seen from a colour: whether the outcome is a win for that colour in area.
bool WinFor(TOutcome outcome, std::uint8_t colour, const TArea& area);

class TSolver {
public:
  //A solver for positions of area, with a table of 2^tableBits entries.
  explicit TSolver(const TArea& area, int tableBits = 20);

  //Solve with toMove to play; afterPass tells that the last move was a pass. Unknown when
  //the limits were reached first.
  TSolveResult Solve(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t koMaster,
                     bool afterPass = false);

  void SetLimits(const TSolverLimits& limits) { FLimits = limits; }
  const TSolverLimits& Limits() const { return FLimits; }
  //Positions visited since the solver was made.
  std::uint64_t Nodes() const { return FTotalNodes; }
  //Forget every stored result.
  void Clear();

private:
  struct TEntry {
    std::uint64_t Key = 0;
    std::uint8_t Outcome = 0;
    std::uint8_t Depth = 0;
    std::int16_t Best = -1;
  };

  TOutcome Search(const TSolverBoard& board, std::uint8_t toMove, bool afterPass, int depth, int ply,
                  int& cycleRef);
  void Store(std::uint64_t key, TOutcome outcome, int depth, int best);
  int OrderMoves(const TSolverBoard& board, std::uint8_t toMove, int ply, int ttMove, int* moves);
  std::uint64_t Key(const TSolverBoard& board, std::uint8_t toMove, bool afterPass) const;

  const TArea& FArea;
  TSolverLimits FLimits;
  std::uint8_t FKoMaster = kBlack;
  std::vector<TEntry> FTable;
  std::uint64_t FMask = 0;
  std::vector<std::uint64_t> FPath;         // position keys of the line searched, by ply
  std::vector<std::array<int, 2>> FKillers;  // by ply
  std::array<std::array<std::uint32_t, kMaxCells>, 2> FHistory{};
  std::uint64_t FNodes = 0;  // in the current call
  std::uint64_t FTotalNodes = 0;
  bool FAborted = false;
};
