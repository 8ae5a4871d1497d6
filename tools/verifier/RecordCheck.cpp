/*
 * Checks a problem record against the proof search and the trainer's own replay. Run first makes
 * sure the problem is not already decided, then walks the tree from the root. SolverTurn handles
 * nodes where the first player moves, OpponentTurn handles the replies after a correct move, and
 * WrongLine handles everything under a wrong move. Each recorded move goes through Play, which
 * checks its properties, colour, region and legality, and compares the kernel's position with the
 * verifier's board. The first failure message is kept in Error, and every check returns false from
 * then on.
 */
#include "RecordCheck.h"

#include <algorithm>
#include <set>

namespace {

// Deeper lines than this are no problem for a learner; the check stops there.
constexpr int kMaxPlies = 40;

// A node's Next is either its single continuation or the head of a chain of branches, each branch
// holding one child in its payload.
std::vector<TGoNode*> Children(const TGoNode* node) {
  std::vector<TGoNode*> out;
  if (node->Next == nullptr)
    return out;
  if (IsNode(node->Next)) {
    out.push_back(node->Next);
    return out;
  }
  for (TGoNode* b = node->Next; b != nullptr; b = b->Next)
    out.push_back(b->Payload.Child);
  return out;
}

bool HasKey(const TGoNode* node) {
  return FindProp(node, {"KEY"}) != nullptr;
}

// Whether a correct end lies in node's line or below it.
bool LeadsToKey(TGoNode* node) {
  bool found = false;
  ForEachElement(node, [&](TGoNode* e) { found = found || (IsNode(e) && HasKey(e)); });
  return found;
}

std::string Where(TGoPos pos) {
  return pos == kNoPos ? std::string("pass") : PosToStr(pos);
}

}  // namespace

TRecordCheck::TRecordCheck(TGoKernel& kernel, const TWholeBoard& start, const TProblemArea& area,
                           const TInstruction& instruction)
    : FKernel(kernel),
      FStart(start),
      FArea(area),
      FInstruction(instruction),
      FSolver(instruction.Player),
      FOpponent(instruction.Player == kBlack ? kWhite : kBlack),
      FSearch(area),
      FSekiSearch(area, false) {}

// Only the first message is kept. Because Fail always returns false, callers can return its result
// directly.
bool TRecordCheck::Fail(std::string text) {
  if (Error.empty())
    Error = std::move(text);
  return false;
}

std::string TRecordCheck::Name(int cell) const {
  return cell == kPassMove ? "pass" : PosToStr(MakePos(FArea.Board.ColOf(cell), FArea.Board.RowOf(cell)));
}

// Whether the first player wins, failing with where's words for a ko or a search given up.
bool TRecordCheck::SolverWins(TOutcome outcome, const std::string& where) {
  if (outcome == TOutcome::Ko)
    return Fail(where + " leads to a ko");
  if (outcome == TOutcome::Unknown)
    return Fail("the search ran out of its limits at " + where);
  return outcome == TOutcome::Win;
}

bool TRecordCheck::Run() {
  TLine start;
  start.Board = FArea.Board;
  start.Seen.push_back(start.Board.Hash());
  // The result is for the opponent moving first. A Loss means the first player wins even then, so
  // the problem needs no first move.
  const TOutcome other = FSearch.Judge(start, FOpponent);
  if (other == TOutcome::Ko || other == TOutcome::Unknown)
    return SolverWins(other == TOutcome::Ko ? TOutcome::Ko : TOutcome::Unknown, "the other side's first move");
  if (other == TOutcome::Loss)
    return Fail("the problem is decided before the first move: the first player wins even when the other side "
                "moves first");
  if (!SolverTurn(FKernel.Root, start, 0))
    return false;
  // Only a Live task gets the seki check, and it runs once every recorded line has passed.
  return FInstruction.Task != TTask::Live || CheckSeki(start);
}

// A life that holds only in seki must be named so in the comment, and only such a life.
bool TRecordCheck::CheckSeki(const TLine& start) {
  // FSekiSearch counts only stones that can never be captured as life. So when FSearch has found a
  // win but this judge does not, the group lives only in seki.
  const TOutcome outright = FSekiSearch.Judge(start, FSolver);
  if (outright == TOutcome::Unknown)
    return Fail("the search ran out of its limits on the group's life outside seki");
  if (outright == TOutcome::Win && FInstruction.Seki)
    return Fail("the comment says the group lives in seki, but it lives outright");
  if (outright != TOutcome::Win && !FInstruction.Seki)
    return Fail("the group lives only in seki, which the comment does not say");
  return true;
}

// Play node's move on line, checking it against the rules and the kernel's replay.
bool TRecordCheck::Play(TGoNode* node, const TLine& line, std::uint8_t colour, int ply, TLine& after, int& cell) {
  if (ply > kMaxPlies)
    return Fail("a line is longer than " + std::to_string(kMaxPlies) + " moves");
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next)
    if (p->Name != "B" && p->Name != "W" && p->Name != "KEY" && p->Name != "C")
      return Fail("a move node carries " + p->Name);
  const TGoPos pos = MovePos(node);
  if (MoveColour(node) != colour)
    return Fail("a line does not alternate, starting with the first player");
  if (pos == kNoPos)
    return Fail("a line holds a pass");
  // CellOf gives a negative cell for a point outside the window.
  cell = FArea.Board.CellOf(PosCol(pos), PosRow(pos));
  if (cell < 0 || !FArea.InRegion[cell])
    return Fail("the move " + Where(pos) + " lies outside the problem's region");
  after = line;
  // Extend adds the new board to after.Seen, so later moves on this line are checked against every
  // earlier board.
  if (!TProofSearch::Extend(after, colour, cell))
    return Fail("the move " + Where(pos) + " is not legal or repeats an earlier board");

  // The trainer's own replay must give the same position.
  FKernel.Current = node;
  FKernel.RebuildPosition(node);
  for (int row = 0; row < kWholeSide; ++row)
    for (int col = 0; col < kWholeSide; ++col) {
      const int c = FArea.Board.CellOf(col, row);
      // The verifier tracks only the region, so every point outside it must still match the start
      // position.
      const std::uint8_t mine = c >= 0 && FArea.InRegion[c] ? after.Board.At(c) : FStart[row * kWholeSide + col];
      if (FKernel.GetCell(col, row).Colour != mine)
        return Fail("after " + Where(pos) + " the trainer's position differs from the verifier's");
    }
  LongestLine = std::max(LongestLine, ply);
  return true;
}

// The first player is to move at line, on a line that must still be won.
bool TRecordCheck::SolverTurn(TGoNode* node, const TLine& line, int ply) {
  const std::vector<TGoNode*> children = Children(node);
  if (children.empty())
    return Fail(ply == 0 ? "the problem has no moves" : "a correct line ends on the opponent's move");

  std::set<int> winners;
  // The winning moves are found by trying every region cell. Extend skips illegal cells. At the
  // root a pass is tried too, and a pass that wins means the problem is decided in advance.
  std::vector<int> moves = FArea.Region;
  if (ply == 0)
    moves.push_back(kPassMove);  // a tenuki anywhere outside the region is the same as a pass
  for (const int cell : moves) {
    TLine after = line;
    if (!TProofSearch::Extend(after, FSolver, cell))
      continue;
    const std::string where = cell == kPassMove ? std::string("passing") : "the first player's move " + Name(cell);
    const bool wins = SolverWins(FSearch.JudgeMove(line, FSolver, cell), where);
    // SolverWins has set Error for a ko or for a search that gave up.
    if (!Error.empty())
      return false;
    if (wins && cell == kPassMove)
      return Fail("the first player wins even by passing: the problem is decided before the first move");
    if (wins)
      winners.insert(cell);
  }
  if (winners.empty())
    return Fail(ply == 0 ? "the first player cannot win" : "a correct line reaches a lost position");

  std::set<int> shown;
  for (TGoNode* child : children) {
    TLine after;
    int cell = kPassMove;
    if (!Play(child, line, FSolver, ply + 1, after, cell))
      return false;
    if (!shown.insert(cell).second)
      return Fail("the move " + Name(cell) + " appears twice at one fork");
    // A child is correct when KEY appears anywhere in its line or below it. A correct child must
    // be a winning move, and the opponent's replies to it are then checked. Any other child must
    // not win, and its line is checked as a wrong line with the opponent to move.
    if (LeadsToKey(child)) {
      if (!winners.count(cell))
        return Fail("the move " + Name(cell) + " is marked correct but does not win");
      if (!OpponentTurn(child, after, ply + 1))
        return false;
    } else {
      if (winners.count(cell))
        return Fail("the winning move " + Name(cell) + " is marked wrong");
      if (ply == 0)
        ++WrongFirstMoves;
      if (!WrongLine(child, after, FOpponent, ply + 1))
        return false;
    }
  }
  // Every winning move must appear in the record, not just one of them.
  for (const int cell : winners)
    if (!shown.count(cell))
      return Fail("the move " + Name(cell) + " also wins but is not in the record");
  return true;
}

// The opponent is to move after a correct move; every reply in the record must lose.
bool TRecordCheck::OpponentTurn(TGoNode* node, const TLine& line, int ply) {
  const std::vector<TGoNode*> children = Children(node);
  // A correct line must end right after a first-player move that carries KEY. Each such end is
  // counted.
  if (children.empty()) {
    if (!HasKey(node))
      return Fail("a correct line ends without KEY");
    ++CorrectEnds;
    return true;
  }
  if (HasKey(node))
    return Fail("KEY stands on a node that has a continuation");
  for (TGoNode* child : children) {
    TLine after;
    int cell = kPassMove;
    if (!Play(child, line, FOpponent, ply + 1, after, cell))
      return false;
    // Every recorded defence must have a correct answer somewhere below it.
    if (!LeadsToKey(child))
      return Fail("the defence " + Name(cell) + " has no correct answer in the record");
    if (!SolverTurn(child, after, ply + 1))
      return false;
  }
  return true;
}

// A line after a wrong move: every position on it must stay lost for the first player, so each
// reply of the opponent in it is a best reply.
bool TRecordCheck::WrongLine(TGoNode* node, const TLine& line, std::uint8_t toMove, int ply) {
  const std::string where = "the wrong line through " + Where(MovePos(node));
  const TOutcome outcome = FSearch.Judge(line, toMove);
  const bool solverToMove = toMove == FSolver;
  // Judge gives the result for toMove, and this turns it into the first player's view. For
  // example, with the opponent to move, a Loss becomes a Win for the first player.
  const bool won = SolverWins(
      outcome == TOutcome::Win || outcome == TOutcome::Loss
          ? ((outcome == TOutcome::Win) == solverToMove ? TOutcome::Win : TOutcome::Loss)
          : outcome,
      where);
  if (!Error.empty())
    return false;
  // If the first player is to move, the node was the opponent's reply and should have refuted the
  // wrong move. Otherwise the node was the first player's move, so a win means that move was not
  // wrong at all.
  if (won)
    return Fail(solverToMove ? "the reply " + Where(MovePos(node)) + " to a wrong move is no refutation: the "
                                   "first player still wins"
                             : "the wrong move " + Where(MovePos(node)) + " also wins");
  if (HasKey(node))
    return Fail("a wrong line carries KEY");
  const std::vector<TGoNode*> children = Children(node);
  if (children.empty()) {
    // A wrong line may end after the opponent's reply but not straight after the first player's
    // move.
    if (toMove == FOpponent)
      return Fail("the wrong move " + Where(MovePos(node)) + " has no refutation");
    return true;
  }
  for (TGoNode* child : children) {
    TLine after;
    int cell = kPassMove;
    if (!Play(child, line, toMove, ply + 1, after, cell))
      return false;
    if (!WrongLine(child, after, toMove == kBlack ? kWhite : kBlack, ply + 1))
      return false;
  }
  return true;
}
