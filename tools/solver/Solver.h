#pragma once

/* Exact search of one area. A game ends when Goal.h finds the stones decide it, or when both
   sides pass in a row: then the defender wins a capture while the targets stand, and a fight
   for life while any stone of its group stands inside (a seki). A position that repeats on
   the line of play is won by the ko master, the side that may ignore the ko ban: solving once
   with each side as ko master tells whether a result hangs on a ko. Every game ends, so one
   side always wins.

   The search answers "can this side force a win within d plies?". Asking it for both sides
   with d growing one ply at a time finds the shorter of the two sides' forced wins, so the
   search never wanders down long lines and the winner's distance comes out exactly. */

#include "Goal.h"
#include "SolverBoard.h"

#include <cstdint>
#include <vector>

// Cell 0 is always part of the frame, so it can stand for a pass.
inline constexpr int kPassCell = 0;

struct TSolveResult {
  TOutcome Outcome = TOutcome::Unknown;  // Unknown when the limits were reached first
  int Distance = 0;  // the fewest plies in which the winner forces its win
  int Best = -1;     // a winning move of the side to move (a cell or kPassCell), -1 if it loses
};

struct TSolverLimits {
  std::uint64_t NodeLimit = 20'000'000;  // per call
};

//Whether the outcome is a win for colour in area.
bool WinFor(TOutcome outcome, std::uint8_t colour, const TArea& area);

class TSolver {
public:
  //A solver for positions of area, with a table of 2^tableBits entries.
  explicit TSolver(const TArea& area, int tableBits = 20);

  //Who wins with toMove to play, and how fast; afterPass tells that the last move was a pass.
  TSolveResult Solve(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t koMaster,
                     bool afterPass = false);

  //Set the node limit of each call.
  void SetLimits(const TSolverLimits& limits) { FLimits = limits; }
  //Positions visited since the solver was made.
  std::uint64_t Nodes() const { return FTotalNodes; }
  //Forget every stored result.
  void Clear();

private:
  // What is known of one position, for each side (attacker 0, defender 1).
  struct TEntry {
    std::uint64_t Key = 0;
    std::uint8_t WinHeight[2] = {kNoWin, kNoWin};  // a forced win within so many plies
    std::uint8_t FailDepth[2] = {0, 0};            // no forced win within so many plies
    std::int16_t Hint = -1;                        // the mover's move that last won or held
  };
  static constexpr std::uint8_t kNoWin = 255;

  bool Wins(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t side, bool afterPass, int depth,
            int ply, int& cycleRef, int& height);
  void StoreWin(std::uint64_t key, int side, int height, int hint);
  void StoreFail(std::uint64_t key, int side, int depth, int hint);
  void Start(std::uint8_t koMaster);
  int OrderMoves(const TSolverBoard& board, std::uint8_t toMove, int ply, int ttMove, int* moves);
  int WinningMove(const TSolverBoard& board, std::uint8_t toMove, int depth);
  std::uint64_t Key(const TSolverBoard& board, std::uint8_t toMove, bool afterPass) const;
  int SideIndex(std::uint8_t side) const { return side == FArea.Attacker ? 0 : 1; }

  const TArea& FArea;
  TSolverLimits FLimits;
  std::uint8_t FKoMaster = kBlack;
  std::vector<TEntry> FTable;
  std::uint64_t FMask = 0;
  std::vector<std::uint64_t> FPath;          // position keys of the line searched, by ply
  std::vector<std::array<int, 2>> FKillers;  // by ply
  std::array<std::array<std::uint32_t, kMaxCells>, 2> FHistory{};
  int FRootMove = -1;        // the move that decided the root of the last search
  std::uint64_t FNodes = 0;  // in the current call
  std::uint64_t FTotalNodes = 0;
  bool FAborted = false;
};
