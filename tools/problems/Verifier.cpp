/*
 * Checks a finished problem record without using how it was built. VerifyProblem loads the SGF
 * into the trainer's kernel, rejects malformed trees and records whose branches the kernel's merge
 * would change, and checks the root. It then either compares a point-marking answer with the
 * kernel's group scan, or builds the area and walks the tree with TLineChecker. The checker
 * alternates SolverTurn and OpponentTurn on correct lines and uses WrongLine elsewhere. Each move
 * is played on its own TSolverBoard and in the kernel, the two positions are compared, and each
 * position is judged again. The walk stops at the first failure, whose text stays in Error.
 */
#include "Verifier.h"

#include "Analyst.h"
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "GoTreeText.h"
#include "ProblemTypes.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Deeper lines than this are no problem for a learner; the check stops there.
constexpr int kMaxPlies = 40;

// Next is either the single following node or a chain of branch elements whose Payload.Child holds
// each alternative; a line end gives an empty list.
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
  ForEachElement(node, [&](TGoNode* e) {
    if (IsNode(e) && HasKey(e))
      found = true;
  });
  return found;
}

TFullBoard KernelBoard(const TGoKernel& kernel) {
  TFullBoard board;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col)
      board.Set(col, row, kernel.GetCell(col, row).Colour);
  return board;
}

// kNoPos is printed as "pass", not as a point name.
std::string Where(TGoPos pos) {
  return pos == kNoPos ? std::string("pass") : PosToStr(pos);
}

class TLineChecker {
public:
  // Kernel, start and area are held by reference, and this analyst is built with no node budget,
  // unlike the builder's.
  TLineChecker(TGoKernel& kernel, const TFullBoard& start, const TArea& area, std::uint8_t solver)
      : FKernel(kernel), FStart(start), FArea(area), FAnalyst(area), FSolver(solver), FOpponent(Opponent(solver)) {}

  // The root is ply 0, and the first move is ply 1.
  bool CheckRoot(TGoNode* root, const TSolverBoard& board) { return SolverTurn(root, board, 0); }

  std::string Error;
  int CorrectEnds = 0;
  int WrongFirstMoves = 0;
  int LongestLine = 0;
  std::uint64_t Nodes() const { return FAnalyst.Nodes(); }

private:
  std::string CellName(int cell) const { return cell == kPassCell ? "pass" : Where(FArea.PosOf(cell)); }

  bool Fail(std::string text) {
    if (Error.empty())
      Error = std::move(text);
    return false;
  }

  // Play node's move on board, checking it against the rules and the kernel's replay.
  bool Play(TGoNode* node, const TSolverBoard& board, std::uint8_t colour, int ply, TSolverBoard& after) {
    // With kMaxPlies 40, the 41st move of a line fails.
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
    const int cell = FArea.CellOf(PosCol(pos), PosRow(pos));
    if (cell < 0 || !FArea.InRegion[cell])
      return Fail("the move " + Where(pos) + " lies outside the problem's area");
    after = board;
    TMoveInfo info;
    if (!after.Play(cell, colour, &info))
      return Fail("the move " + Where(pos) + " is not legal");
    if (after.IsKoCapture(cell, info))
      return Fail("the move " + Where(pos) + " takes a ko");

    // The trainer's own replay must give the same position.
    FKernel.Current = node;
    FKernel.RebuildPosition(node);
    TFullBoard expected = FStart;
    for (int c = 0; c < FArea.CellCount; ++c)
      if (FArea.InRegion[c])
        expected.Set(FArea.ColOf(c), FArea.RowOf(c), after.At(c));
    if (KernelBoard(FKernel) != expected)
      return Fail("after " + Where(pos) + " the trainer's position differs from the solver's");
    // LongestLine also counts moves on wrong lines.
    LongestLine = std::max(LongestLine, ply);
    return true;
  }

  // The first player is to move at board, on a line that may still be correct.
  bool SolverTurn(TGoNode* node, const TSolverBoard& board, int ply) {
    const std::vector<TGoNode*> children = Children(node);
    if (children.empty())
      return Fail(ply == 0 ? "the problem has no moves" : "a correct line ends on the opponent's move");
    std::set<int> winners;
    for (const TMoveJudgement& m : FAnalyst.JudgeMoves(board, FSolver)) {
      if (m.Judgement.Verdict == TVerdict::Unknown)
        return Fail("the search ran out of its limits");
      if (m.Judgement.Verdict == TVerdict::Ko)
        return Fail("the first player's move " + CellName(m.Cell) + " leads to a ko");
      if (m.Judgement.Verdict == TVerdict::Win) {
        if (m.Cell == kPassCell)
          return Fail("passing also wins");
        winners.insert(m.Cell);
      }
    }
    if (winners.empty())
      return Fail(ply == 0 ? "the first player cannot win" : "a correct line reaches a lost position");
    // For example, two winning moves at the root fail with "2 moves win at move 1".
    if (winners.size() > (ply == 0 ? 1u : 2u))
      return Fail(std::to_string(winners.size()) + " moves win at move " + std::to_string(ply + 1));

    std::set<int> shown;
    for (TGoNode* child : children) {
      TSolverBoard after;
      if (!Play(child, board, FSolver, ply + 1, after))
        return false;
      const int cell = FArea.CellOf(PosCol(MovePos(child)), PosRow(MovePos(child)));
      if (!shown.insert(cell).second)
        return Fail("the move " + Where(MovePos(child)) + " appears twice at one fork");
      // Correctness is read from KEY markers. A child with KEY below it must be a winner and
      // continues with the opponent to move. Any other child must not be a winner and is followed
      // as a wrong line.
      if (LeadsToKey(child)) {
        if (!winners.count(cell))
          return Fail("the move " + Where(MovePos(child)) + " is marked correct but does not win");
        if (!OpponentTurn(child, after, ply + 1))
          return false;
      } else {
        if (winners.count(cell))
          return Fail("the winning move " + Where(MovePos(child)) + " is marked wrong");
        if (ply == 0)
          ++WrongFirstMoves;
        if (!WrongLine(child, after, FOpponent, ply + 1))
          return false;
      }
    }
    // Every winning move found by the search must appear in the record.
    for (int cell : winners)
      if (!shown.count(cell))
        return Fail("the winning move " + CellName(cell) + " is missing");
    return true;
  }

  // The opponent is to move after a correct move of the first player.
  bool OpponentTurn(TGoNode* node, const TSolverBoard& board, int ply) {
    const std::vector<TGoNode*> children = Children(node);
    if (children.empty()) {
      if (!HasKey(node))
        return Fail("a correct line ends without KEY");
      if (!FAnalyst.Settled(board, FOpponent, FSolver))
        return Fail("a correct line ends at " + Where(MovePos(node)) + " before the result is settled");
      ++CorrectEnds;
      return true;
    }
    if (HasKey(node))
      return Fail("KEY stands on a node that has a continuation");
    if (children.size() > 3)
      return Fail("more than three defences follow " + Where(MovePos(node)));

    // How long each reply holds out: the first player's shortest win after it.
    int strongest = -1;
    std::vector<std::pair<int, int>> resistance;  // cell, plies
    for (const TMoveJudgement& m : FAnalyst.JudgeMoves(board, FOpponent)) {
      // A clean loss of the opponent is the first player's clean win, and its distance.
      if (m.Judgement.Verdict == TVerdict::Unknown)
        return Fail("the search ran out of its limits");
      if (m.Judgement.Verdict != TVerdict::Loss)
        return Fail("the opponent's reply " + CellName(m.Cell) + " holds against " +
                    Where(MovePos(node)));
      resistance.emplace_back(m.Cell, m.Judgement.Distance);
      strongest = std::max(strongest, m.Judgement.Distance);
    }
    // Each child's Distance is looked up in resistance. A cell the analyst did not list keeps -1
    // and is then measured against the strongest reply like any other.
    for (std::size_t i = 0; i < children.size(); ++i) {
      TGoNode* child = children[i];
      TSolverBoard after;
      if (!Play(child, board, FOpponent, ply + 1, after))
        return false;
      const int cell = FArea.CellOf(PosCol(MovePos(child)), PosRow(MovePos(child)));
      int plies = -1;
      for (const auto& [c, d] : resistance)
        if (c == cell)
          plies = d;
      // For example, with strongest 9, a first defence holding 7 fails. Later defences only need
      // to reach 9 minus kSeriousMargin.
      if (i == 0 && plies < strongest)
        return Fail("the first defence " + Where(MovePos(child)) + " is not the strongest");
      if (plies < strongest - kSeriousMargin)
        return Fail("the defence " + Where(MovePos(child)) + " is not a serious one");
      // Each defence must have a correct answer below it, which SolverTurn then checks.
      if (!LeadsToKey(child))
        return Fail("the defence " + Where(MovePos(child)) + " has no correct answer in the record");
      if (!SolverTurn(child, after, ply + 1))
        return false;
    }
    return true;
  }

  // A line after a wrong move: every position on it must stay lost for the first player.
  bool WrongLine(TGoNode* node, const TSolverBoard& board, std::uint8_t toMove, int ply) {
    const TJudgement j = FAnalyst.Judge(board, toMove, FSolver);
    if (j.Verdict == TVerdict::Unknown)
      return Fail("the search ran out of its limits");
    if (j.Verdict != TVerdict::Loss)
      return Fail("the wrong line through " + Where(MovePos(node)) + " is not lost");
    if (HasKey(node))
      return Fail("a wrong line carries KEY");
    const std::vector<TGoNode*> children = Children(node);
    // A line may end after the opponent's refutation, but not directly after the wrong move, when
    // the opponent is to move.
    if (children.empty()) {
      if (toMove == FOpponent)
        return Fail("the wrong move " + Where(MovePos(node)) + " has no refutation");
      return true;
    }
    for (TGoNode* child : children) {
      TSolverBoard after;
      if (!Play(child, board, toMove, ply + 1, after))
        return false;
      if (!WrongLine(child, after, Opponent(toMove), ply + 1))
        return false;
    }
    return true;
  }

  TGoKernel& FKernel;
  const TFullBoard& FStart;
  const TArea& FArea;
  TAnalyst FAnalyst;
  std::uint8_t FSolver;
  std::uint8_t FOpponent;
};

// The points a marking problem asks for, found with the trainer's own group scan.
std::set<std::string> MarkingAnswer(TGoKernel& kernel, TMarkTask task) {
  std::set<std::string> points;
  const bool liberties = task == TMarkTask::WhiteLiberties || task == TMarkTask::BlackLiberties;
  // White is chosen for WhiteLiberties and BlackCaptures, and black for the other two tasks.
  const std::uint8_t colour =
      task == TMarkTask::WhiteLiberties || task == TMarkTask::BlackCaptures ? kWhite : kBlack;
  for (int col = 0; col < kernel.Size; ++col)
    for (int row = 0; row < kernel.Size; ++row) {
      if (liberties) {
        if (kernel.GetCell(col, row).Colour != colour)
          continue;
        kernel.ScanGroup(col, row);
        for (int c = 0; c < kernel.Size; ++c)
          for (int r = 0; r < kernel.Size; ++r)
            if (kernel.ScanMark(c, r) == 2)
              points.insert(PosToStr(MakePos(c, r)));
      } else {
        // A move here takes the stones of colour whose last liberty it is.
        if (kernel.GetCell(col, row).Colour != kEmpty)
          continue;
        const int dc[4] = {-1, 1, 0, 0};
        const int dr[4] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d) {
          const int c = col + dc[d];
          const int r = row + dr[d];
          if (kernel.GetCell(c, r).Colour != colour)  // off the board reads as empty
            continue;
          kernel.ScanGroup(c, r);
          if (kernel.ScanLiberties() == 1)
            points.insert(PosToStr(MakePos(col, row)));
        }
      }
    }
  return points;
}

// The answer must be a single node right after the root, holding one property of the listed kinds,
// with no siblings and no continuation. Its values must be distinct, and their set must equal the
// scanned points exactly.
TVerifyReport VerifyMarking(TGoKernel& kernel, std::string_view comment) {
  TVerifyReport report;
  TMarkTask task;
  if (!ParseMarking(comment, task)) {
    report.Error = "the root's comment is no instruction of a point-marking problem";
    return report;
  }
  const TGoNode* answer = NextNode(kernel.Root);
  if (answer == nullptr || answer->Payload.Props == nullptr) {
    report.Error = "the answer node is missing";
    return report;
  }
  const TGoProp* p = answer->Payload.Props;
  if (!PropIs(p, {"AB", "AW", "AE", "LB", "MA", "CR", "SQ", "TR"})) {
    report.Error = "the answer node's first property is " + p->Name;
    return report;
  }
  if (p->Next != nullptr || answer->Next != nullptr || NextNode(answer) != nullptr) {
    report.Error = "a point-marking problem holds more than its answer";
    return report;
  }
  std::set<std::string> given;
  for (const TGoValue* v = p->Values; v != nullptr; v = v->Next)
    if (!given.insert(v->Text).second) {
      report.Error = "the answer names " + v->Text + " twice";
      return report;
    }
  const std::set<std::string> wanted = MarkingAnswer(kernel, task);
  // An instruction with no points is rejected even if the answer is also empty.
  if (wanted.empty()) {
    report.Error = "the instruction asks for no point at all";
    return report;
  }
  if (given != wanted) {
    report.Error = "the answer does not match the points asked for";
    return report;
  }
  report.Ok = true;
  report.Summary = std::string(comment) + ": " + std::to_string(wanted.size()) + " points";
  return report;
}

}  // namespace

TVerifyReport VerifyProblem(std::string_view sgf) {
  TVerifyReport report;
  // The kernel is created on the heap through unique_ptr.
  auto kernel = std::make_unique<TGoKernel>();
  TMemoryStream stream{std::string(sgf)};
  kernel->LoadFromStream(stream);
  if (const std::string shape = CheckKernelTree(*kernel); !shape.empty()) {
    report.Error = "the tree is malformed: " + shape;
    return report;
  }
  {
    // The trainer merges alternatives that begin alike when it opens a problem; ours have none.
    auto merged = std::make_unique<TGoKernel>();
    TMemoryStream again{std::string(sgf)};
    merged->LoadFromStream(again);
    const std::string before = TreeToSgf(merged->Root);
    merged->MergeBranches();
    if (TreeToSgf(merged->Root) != before) {
      report.Error = "alternatives begin with the same move";
      return report;
    }
  }
  TGoNode* root = kernel->Root;
  if (kernel->Size != kBoardSize) {
    report.Error = "the board is not 19 x 19";
    return report;
  }
  if (FindProp(root, {"B", "W", "AE"}) != nullptr) {
    report.Error = "the root holds a move or an erase";
    return report;
  }
  const std::string comment = GetPropText(root, "C");
  // An MTP root switches to the marking check, which skips all the move checks below.
  if (FindProp(root, {"MTP"}) != nullptr)
    return VerifyMarking(*kernel, comment);

  std::uint8_t solver;
  TTask task;
  if (!ParseInstruction(comment, solver, task)) {
    report.Error = "the root's comment \"" + comment + "\" is no instruction";
    return report;
  }
  // The start node must be the root, so setup stones after it are rejected.
  if (kernel->FindStartNode() != root) {
    report.Error = "setup stones stand outside the root";
    return report;
  }
  if (kernel->FirstPlayer() != solver) {
    report.Error = "the first move is not the first player's";
    return report;
  }
  // The position is rebuilt at the root before it is read, because KernelBoard reads whatever
  // position the kernel currently holds.
  kernel->RebuildPosition(root);
  const TFullBoard start = KernelBoard(*kernel);
  TArea area;
  std::string why;
  if (!BuildArea(start, AttackerOf(solver, task), GoalOf(task), area, why)) {
    report.Error = "no problem area: " + why;
    return report;
  }
  const TSolverBoard board(area, start);
  TLineChecker checker(*kernel, start, area, solver);
  const bool ok = checker.CheckRoot(root, board);
  // The node count is reported even when the check fails.
  report.Nodes = checker.Nodes();
  if (!ok) {
    report.Error = checker.Error;
    return report;
  }
  report.Ok = true;
  report.Summary = comment + ": " + std::to_string(checker.CorrectEnds) + " correct lines, " +
                   std::to_string(checker.WrongFirstMoves) + " wrong first moves, up to " +
                   std::to_string(checker.LongestLine) + " moves";
  return report;
}
