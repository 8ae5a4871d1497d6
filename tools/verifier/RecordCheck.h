#pragma once

// The lines of a problem record proved again, move by move, with the verifier's own search;
// the trainer's kernel replays every move, and its position must be the verifier's.

#include "GoKernel.h"
#include "Instruction.h"
#include "ProofSearch.h"

#include <string>

class TRecordCheck {
public:
  //A check of the record in kernel, whose root holds the start position of area's problem.
  TRecordCheck(TGoKernel& kernel, const TWholeBoard& start, const TProblemArea& area,
               const TInstruction& instruction);

  //Prove the whole record; false with Error set at the first fault.
  bool Run();

  std::string Error;
  int CorrectEnds = 0;
  int WrongFirstMoves = 0;
  int LongestLine = 0;
  //Positions searched.
  std::uint64_t Nodes() const { return FSearch.Nodes() + FSekiSearch.Nodes(); }

private:
  bool Fail(std::string text);
  std::string Name(int cell) const;
  bool SolverWins(TOutcome outcome, const std::string& where);
  bool Play(TGoNode* node, const TLine& line, std::uint8_t colour, int ply, TLine& after, int& cell);
  bool SolverTurn(TGoNode* node, const TLine& line, int ply);
  bool OpponentTurn(TGoNode* node, const TLine& line, int ply);
  bool WrongLine(TGoNode* node, const TLine& line, std::uint8_t toMove, int ply);
  bool CheckSeki(const TLine& start);

  TGoKernel& FKernel;
  const TWholeBoard& FStart;
  const TProblemArea& FArea;
  TInstruction FInstruction;
  std::uint8_t FSolver;
  std::uint8_t FOpponent;
  TProofSearch FSearch;
  TProofSearch FSekiSearch;  // only stones that can never be captured save the defender
};
