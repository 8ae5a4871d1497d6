/*
 * Turns a candidate position into a problem tree, or into the first reason it cannot be one.
 * BuildTree builds the area into the result, and TBuilder then asks its analyst whether the solver
 * wins moving first but not second, and picks the single winning first move. From there
 * AfterSolverMove and SolverTurn call each other: the strongest defences, then every winning
 * answer. A failure returns false up the stack while Why keeps the first reason and FLine names
 * the moves that led there. Once the correct line stands, wrong first moves with their quickest
 * refutations are appended, and life tasks get a second search that decides whether the
 * instruction mentions seki.
 */
#include "TreeBuilder.h"

#include "Analyst.h"

#include <algorithm>
#include <cstdlib>

namespace {

class TBuilder {
public:
  // FArea and FOptions are held by reference, so the area (result.Area in BuildTree) and the
  // options must outlive the builder and must not be reassigned while it works.
  TBuilder(const TArea& area, std::uint8_t solver, const TBuildOptions& options)
      : FArea(area), FAnalyst(area, options.NodeBudget), FSolver(solver), FOpponent(Opponent(solver)),
        FOptions(options) {}

  // Returns true only with result filled in; on false, Why holds the reason and result may be
  // partly written. The checks run from whole-position verdicts down to verdicts for single moves.
  bool Build(const TSolverBoard& start, TBuildResult& result) {
    // Most candidates fail here, so the cheap questions come first.
    const TJudgement root = FAnalyst.Judge(start, FSolver, FSolver);
    if (root.Verdict == TVerdict::Unknown)
      return Fail("the search ran out of its limits");
    if (root.Verdict != TVerdict::Win)
      return Fail(root.Verdict == TVerdict::Ko ? "the first player wins only by ko" : "the first player cannot win");
    // A problem asks for a move: with the opponent moving first the result must turn.
    const TJudgement other = FAnalyst.Judge(start, FOpponent, FSolver);
    if (other.Verdict == TVerdict::Unknown)
      return Fail("the search ran out of its limits");
    if (other.Verdict == TVerdict::Win)
      return Fail("decided before the first move");
    if (other.Verdict == TVerdict::Ko)
      return Fail("the opponent moving first makes a ko");
    // The judged moves can include the pass, which the loop below rejects if it wins.
    std::vector<TMoveJudgement> moves = FAnalyst.JudgeMoves(start, FSolver, 2);
    if (!Usable(moves))
      return false;
    // The pointer points into moves, which lives until Build returns, so AddWrongMoves can still
    // read through winner.
    const TMoveJudgement* winner = nullptr;
    for (const TMoveJudgement& m : moves) {
      if (m.Judgement.Verdict != TVerdict::Win)
        continue;
      // If both a pass and a board move win, the message depends on which of the two the analyst
      // lists first.
      if (winner != nullptr)
        return Fail("more than one first move wins");
      if (m.Cell == kPassCell)
        return Fail("the first player wins by passing");
      winner = &m;
    }
    if (winner == nullptr)
      return Fail("no first move wins");
    if (winner->Ko)
      return Fail("the winning move takes a ko");

    TMoveNode first = NewNode(winner->Cell, FSolver);
    FLine.push_back(winner->Cell);
    // The correct first move is ply 1; defences are then judged at ply 2.
    if (!AfterSolverMove(winner->After, winner->Cell, 1, first))
      return false;
    FLine.clear();
    result.Problem.Lines.push_back(std::move(first));
    // Wrong moves are appended after the correct tree, so Lines.front() stays the correct line
    // that the walk below relies on.
    AddWrongMoves(start, moves, winner->Cell, result);
    result.CorrectEnds = FCorrectEnds;
    result.Defences = FDefences;
    result.Nodes = FAnalyst.Nodes();
    const TMoveNode* n = &result.Problem.Lines.front();
    // The first child at each level is the strongest defence or the quickest win, so following
    // front() yields the main line.
    for (;;) {
      result.MainLine.push_back(FArea.CellOf(PosCol(n->Move), PosRow(n->Move)));
      if (n->Children.empty())
        break;
      n = &n->Children.front();
    }
    return true;
  }

  std::string Why;

private:
  // Only the first reason is kept, because failures deep in the recursion are returned through
  // several outer calls. With three moves in FLine, the text gains " (after" and three point
  // names, then ")".
  bool Fail(std::string text) {
    if (Why.empty()) {
      Why = std::move(text);
      if (!FLine.empty()) {
        Why += " (after";
        for (int cell : FLine)
          Why += ' ' + PosToStr(FArea.PosOf(cell));
        Why += ')';
      }
    }
    return false;
  }

  // Nodes() counts every position the analyst has searched for this candidate, so the budget
  // covers the whole build and not a single call.
  bool OverBudget() {
    if (FAnalyst.Nodes() > FOptions.NodeBudget)
      return Fail("the search needs too many positions");
    return false;
  }

  // Every move judged without ko and within the limits.
  bool Usable(const std::vector<TMoveJudgement>& moves) {
    for (const TMoveJudgement& m : moves) {
      if (m.Judgement.Verdict == TVerdict::Unknown)
        return Fail("the search ran out of its limits");
      if (m.Judgement.Verdict == TVerdict::Ko)
        return Fail("a move leads to a ko");
    }
    return !OverBudget();
  }

  TMoveNode NewNode(int cell, std::uint8_t colour) const {
    TMoveNode node;
    node.Move = FArea.PosOf(cell);
    node.Colour = colour;
    return node;
  }

  // Manhattan distance between two cells, for breaking ties in favour of nearby moves.
  int Apart(int a, int b) const {
    return std::abs(FArea.ColOf(a) - FArea.ColOf(b)) + std::abs(FArea.RowOf(a) - FArea.RowOf(b));
  }

  // Solver moves come at odd plies. With the defaults, ply 1 shows 3 defences, ply 3 shows 2, and
  // ply 5 and later show 1.
  int RepliesAt(int ply) const {
    return ply <= 1 ? FOptions.RepliesFirst : ply <= 3 ? FOptions.RepliesSecond : FOptions.RepliesLater;
  }

  // The first player has just played last; node is that move. Fill in the defences.
  bool AfterSolverMove(const TSolverBoard& board, int last, int ply, TMoveNode& node) {
    // Settled with the opponent to move ends the line as a correct one, and it is counted against
    // MaxCorrectEnds.
    if (FAnalyst.Settled(board, FOpponent, FSolver)) {
      node.Key = true;
      if (++FCorrectEnds > FOptions.MaxCorrectEnds)
        return Fail("too many correct lines");
      return true;
    }
    if (OverBudget())
      return false;
    // A reply and an answer add two plies. With MaxPlies 15, a move at ply 13 may still be
    // answered at 15, but one at ply 15 fails.
    if (ply + 2 > FOptions.MaxPlies)
      return Fail("the solution is too long");
    std::vector<TMoveJudgement> replies = FAnalyst.JudgeMoves(board, FOpponent);
    if (!Usable(replies))
      return false;
    int strongest = -1;
    // Every reply, the pass included, must lose for the opponent. Distance measures how long a
    // reply holds, and strongest is the largest Distance.
    for (const TMoveJudgement& r : replies) {
      if (r.Judgement.Verdict != TVerdict::Loss)
        return Fail("a correct move is refuted");
      strongest = std::max(strongest, r.Judgement.Distance);
    }
    std::vector<const TMoveJudgement*> serious;
    // Passes and ko replies are never shown. A reply counts as serious when it holds within
    // kSeriousMargin of the strongest.
    for (const TMoveJudgement& r : replies)
      if (r.Cell != kPassCell && !r.Ko && r.Judgement.Distance >= strongest - kSeriousMargin)
        serious.push_back(&r);
    // Longest-holding replies come first, and ties go to the reply nearest the solver's last move;
    // the stable sort keeps the analyst's order among full ties.
    std::stable_sort(serious.begin(), serious.end(), [&](const TMoveJudgement* a, const TMoveJudgement* b) {
      if (a->Judgement.Distance != b->Judgement.Distance)
        return a->Judgement.Distance > b->Judgement.Distance;
      return Apart(a->Cell, last) < Apart(b->Cell, last);
    });
    // If the reply that holds longest is a pass or a ko, it was filtered out, so the first serious
    // reply falls short of strongest.
    if (serious.empty() || serious.front()->Judgement.Distance < strongest)
      return Fail("the strongest defence is a pass or a ko");

    for (const TMoveJudgement* r : serious) {
      if (static_cast<int>(node.Children.size()) >= RepliesAt(ply))
        break;
      // The first child is the strongest defence, and if it fails the whole candidate fails.
      const bool strongestReply = node.Children.empty();
      TMoveNode reply = NewNode(r->Cell, FOpponent);
      const int endsBefore = FCorrectEnds;
      const int defencesBefore = FDefences;
      const std::string whyBefore = Why;
      FLine.push_back(r->Cell);
      const bool answered = SolverTurn(r->After, r->Cell, ply + 1, reply);
      FLine.pop_back();
      if (answered) {
        ++FDefences;
        node.Children.push_back(std::move(reply));
      } else if (strongestReply) {
        return false;
      } else {
        // A side line that breaks the rules is left out; the main line stands alone.
        FCorrectEnds = endsBefore;
        FDefences = defencesBefore;
        Why = whyBefore;
        // Search effort spent on the dropped branch is not undone, so the budget is checked again.
        if (OverBudget())
          return false;
      }
    }
    return true;
  }

  // The opponent has just played last; the first player's winning moves follow.
  bool SolverTurn(const TSolverBoard& board, int last, int ply, TMoveNode& node) {
    // Here ply is even, one past the defence. Unlike defences, every winning answer must be shown,
    // and any one that fails rejects the candidate.
    std::vector<TMoveJudgement> moves = FAnalyst.JudgeMoves(board, FSolver, 3);
    if (!Usable(moves))
      return false;
    std::vector<const TMoveJudgement*> winners;
    for (const TMoveJudgement& m : moves)
      if (m.Judgement.Verdict == TVerdict::Win) {
        if (m.Cell == kPassCell)
          return Fail("the first player may pass after a defence");
        if (m.Ko)
          return Fail("a winning move takes a ko");
        winners.push_back(&m);
      }
    if (winners.empty())
      return Fail("a defence holds");
    if (winners.size() > 2)
      return Fail("too many moves win after a defence");
    // The quickest win comes first, so it becomes the main line; ties go to the move nearest the
    // defence.
    std::stable_sort(winners.begin(), winners.end(), [&](const TMoveJudgement* a, const TMoveJudgement* b) {
      if (a->Judgement.Distance != b->Judgement.Distance)
        return a->Judgement.Distance < b->Judgement.Distance;
      return Apart(a->Cell, last) < Apart(b->Cell, last);
    });
    for (const TMoveJudgement* w : winners) {
      TMoveNode answer = NewNode(w->Cell, FSolver);
      FLine.push_back(w->Cell);
      const bool held = AfterSolverMove(w->After, w->Cell, ply + 1, answer);
      FLine.pop_back();
      if (!held)
        return false;
      node.Children.push_back(std::move(answer));
    }
    return true;
  }

  // Plausible wrong first moves: next to a stone of the problem, the longest to refute first.
  void AddWrongMoves(const TSolverBoard& start, const std::vector<TMoveJudgement>& moves, int correct,
                     TBuildResult& result) {
    // A wrong move qualifies if it is a plain loss (not a pass, not a ko) next to a stone in the
    // region, or at distance 1 or less from the correct move. The correct cell itself wins, so it
    // never enters.
    std::vector<const TMoveJudgement*> wrong;
    for (const TMoveJudgement& m : moves) {
      if (m.Cell == kPassCell || m.Judgement.Verdict != TVerdict::Loss || m.Ko)
        continue;
      bool nearStone = false;
      for (int n : start.Neighbours(m.Cell))
        if (FArea.InRegion[n] && (start.At(n) == kBlack || start.At(n) == kWhite))
          nearStone = true;
      if (nearStone || Apart(m.Cell, correct) <= 1)
        wrong.push_back(&m);
    }
    // Moves that hold longest are the most tempting and come first; ties go to moves nearer the
    // correct move.
    std::stable_sort(wrong.begin(), wrong.end(), [&](const TMoveJudgement* a, const TMoveJudgement* b) {
      if (a->Judgement.Distance != b->Judgement.Distance)
        return a->Judgement.Distance > b->Judgement.Distance;
      return Apart(a->Cell, correct) < Apart(b->Cell, correct);
    });
    for (const TMoveJudgement* w : wrong) {
      // WrongMoves starts at 0 because BuildTree resets the result.
      if (result.WrongMoves >= FOptions.MaxWrongMoves)
        break;
      // The quickest refutation shows best why the move fails.
      const TMoveJudgement* refutation = nullptr;
      const std::vector<TMoveJudgement> replies = FAnalyst.JudgeMoves(w->After, FOpponent);
      // Among winning replies that are not a pass or a ko, the one with the smallest Distance is
      // picked, with ties going to the reply nearest the wrong move.
      for (const TMoveJudgement& r : replies) {
        if (r.Cell == kPassCell || r.Ko || r.Judgement.Verdict != TVerdict::Win)
          continue;
        if (refutation == nullptr || r.Judgement.Distance < refutation->Judgement.Distance ||
            (r.Judgement.Distance == refutation->Judgement.Distance &&
             Apart(r.Cell, w->Cell) < Apart(refutation->Cell, w->Cell)))
          refutation = &r;
      }
      // The wrong move is skipped when no acceptable reply wins, or when the analyst reports its
      // last search incomplete.
      if (refutation == nullptr || FAnalyst.Incomplete())
        continue;
      // The refuted position must stay lost whoever is ko master.
      if (FAnalyst.Judge(refutation->After, FSolver, FSolver).Verdict != TVerdict::Loss)
        continue;
      TMoveNode node = NewNode(w->Cell, FSolver);
      node.Children.push_back(NewNode(refutation->Cell, FOpponent));
      result.Problem.Lines.push_back(std::move(node));
      ++result.WrongMoves;
      // A Distance above 1 means the refutation takes more than one reply, which is what Tempting
      // counts.
      if (w->Judgement.Distance > 1)
        ++result.Tempting;
    }
  }

  const TArea& FArea;
  TAnalyst FAnalyst;
  std::uint8_t FSolver;
  std::uint8_t FOpponent;
  const TBuildOptions& FOptions;
  int FCorrectEnds = 0;
  int FDefences = 0;
  std::vector<int> FLine;  // the moves that led to the position being built, for messages
};

}  // namespace

bool BuildTree(const TFullBoard& board, std::uint8_t solver, TTask task, const TBuildOptions& options,
               TBuildResult& result, std::string& why) {
  // Resetting first clears WrongMoves and the other counters, and gives BuildArea an empty Area,
  // which the builder then references.
  result = TBuildResult{};
  if (!BuildArea(board, AttackerOf(solver, task), GoalOf(task), result.Area, why))
    return false;
  const TSolverBoard start(result.Area, board);
  TBuilder builder(result.Area, solver, options);
  if (!builder.Build(start, result)) {
    why = builder.Why;
    return false;
  }
  // The board is stored only after a successful build.
  result.Problem.Board = board;
  bool seki = false;
  if (task == TTask::Live) {
    // Asked again for two eyes: a group that then dies lives only by seki, and says so.
    TArea strict = result.Area;
    strict.SekiLives = false;
    TAnalyst analyst(strict, options.NodeBudget);
    const TJudgement twoEyes = analyst.Judge(TSolverBoard(strict, board), solver, solver);
    result.Nodes += analyst.Nodes();
    // Even with a finished tree, an unknown verdict here rejects the candidate.
    if (twoEyes.Verdict == TVerdict::Unknown) {
      why = "the search ran out of its limits";
      return false;
    }
    seki = twoEyes.Verdict != TVerdict::Win;
  }
  result.Problem.Comment = InstructionText(solver, task, seki);
  return true;
}

