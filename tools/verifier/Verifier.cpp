/*
 * Checks one problem record in a fixed order and returns the first fault found as the report's
 * Error. The record is loaded into the trainer's kernel, then its tree shape, branch merging,
 * board size, root and decoded comment are checked. A marking task then goes to CheckMarking
 * alone. Any other task has its root position copied out and its problem area found, and
 * TRecordCheck replays and proves its lines; that check's counts make the summary.
 */
#include "Verifier.h"

#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "GoTreeText.h"
#include "Marking.h"
#include "RecordCharset.h"
#include "RecordCheck.h"

#include <memory>

namespace {

TVerifyReport Failed(std::string error) {
  TVerifyReport report;
  report.Error = std::move(error);
  return report;
}

// Whether the trainer, which merges alternatives that begin alike when it opens a problem,
// would see the record's tree as it is written.
bool MergesNothing(std::string_view sgf) {
  // A second kernel is used so that merging leaves the kernel VerifyProblem checks untouched, and
  // the tree is compared as SGF text before and after the merge.
  TGoKernel kernel;
  TMemoryStream stream{std::string(sgf)};
  kernel.LoadFromStream(stream);
  const std::string before = TreeToSgf(kernel.Root);
  kernel.MergeBranches();
  return TreeToSgf(kernel.Root) == before;
}

}  // namespace

TVerifyReport VerifyProblem(std::string_view sgf) {
  auto kernel = std::make_unique<TGoKernel>();
  TMemoryStream stream{std::string(sgf)};
  kernel->LoadFromStream(stream);
  if (const std::string shape = CheckKernelTree(*kernel); !shape.empty())
    return Failed("the tree is malformed: " + shape);
  if (!MergesNothing(sgf))
    return Failed("alternatives begin with the same move");
  TGoNode* root = kernel->Root;
  if (kernel->Size != kWholeSide)
    return Failed("the board is not 19 x 19");
  if (FindProp(root, {"B", "W", "AE"}) != nullptr)
    return Failed("the root holds a move or an erase");

  std::string comment;
  std::string why;
  if (!DecodeRecordText(GetPropText(root, "C"), GetPropText(root, "CA"), comment, why))
    return Failed("the root's comment: " + why);
  TInstruction instruction;
  if (!ReadInstruction(comment, instruction))
    return Failed("the root's comment \"" + comment + "\" is no instruction");
  // MTP must be present exactly when the task is marking; either one without the other fails.
  if ((FindProp(root, {"MTP"}) != nullptr) != (instruction.Task == TTask::Mark))
    return Failed("MTP and the instruction disagree on whether points are to be marked");
  if (instruction.Task == TTask::Mark) {
    int points = 0;
    if (std::string fault = CheckMarking(*kernel, instruction, points); !fault.empty())
      return Failed(fault);
    TVerifyReport report;
    report.Ok = true;
    report.Summary = comment + ": " + std::to_string(points) + " points";
    return report;
  }

  if (kernel->FindStartNode() != root)
    return Failed("setup stones stand outside the root");
  if (kernel->FirstPlayer() != instruction.Player)
    return Failed("the first move is not the first player's");
  // The root position is read cell by cell in row-major order, so column 3 of row 1 lands at 1 *
  // 19 + 3 = 22.
  kernel->RebuildPosition(root);
  TWholeBoard start{};
  for (int row = 0; row < kWholeSide; ++row)
    for (int col = 0; col < kWholeSide; ++col)
      start[row * kWholeSide + col] = kernel->GetCell(col, row).Colour;
  const std::uint8_t opponent = instruction.Player == kBlack ? kWhite : kBlack;
  // In a life problem the side to move defends and the opponent attacks. In the other tasks the
  // side to move attacks, with the aim Capture for a capture task and Kill otherwise.
  const std::uint8_t attacker = instruction.Task == TTask::Live ? opponent : instruction.Player;
  TProblemArea area;
  if (!FindProblemArea(start, attacker, instruction.Task == TTask::Capture ? TAim::Capture : TAim::Kill, area, why))
    return Failed("no problem region: " + why);
  // A non-empty WeakWall is itself the message.
  if (!area.WeakWall.empty())
    return Failed(area.WeakWall);

  TRecordCheck check(*kernel, start, area, instruction);
  const bool ok = check.Run();
  TVerifyReport report;
  // The node count is reported whether or not the check passes.
  report.Nodes = check.Nodes();
  if (!ok) {
    report.Error = check.Error;
    return report;
  }
  report.Ok = true;
  report.Summary = comment + ": " + std::to_string(check.CorrectEnds) + " correct lines, " +
                   std::to_string(check.WrongFirstMoves) + " wrong first moves, up to " +
                   std::to_string(check.LongestLine) + " moves";
  return report;
}
