/*
 * Checks a point-marking problem: the node after the root may hold only the answer property, its
 * values must be distinct, and as a set they must equal the points computed from the root
 * position. Wanted relies on the kernel's group scan, so CheckMarking rebuilds the root position
 * before calling it.
 */
#include "Marking.h"

#include <set>

namespace {

// The points asked for, found with the trainer's own group scan on the root's position.
std::set<std::string> Wanted(TGoKernel& kernel, const TInstruction& instruction) {
  std::set<std::string> points;
  const std::uint8_t colour = instruction.MarkColour;
  const std::uint8_t other = colour == kBlack ? kWhite : kBlack;
  for (int col = 0; col < kernel.Size; ++col)
    for (int row = 0; row < kernel.Size; ++row) {
      // Each stone rescans its whole string, so a string of n stones is scanned n times; the set
      // absorbs the repeated points.
      if (instruction.Mark == TMarkWhat::Liberties) {
        if (kernel.GetCell(col, row).Colour != colour)
          continue;
        kernel.ScanGroup(col, row);
        for (int c = 0; c < kernel.Size; ++c)
          for (int r = 0; r < kernel.Size; ++r)
            if (kernel.ScanMark(c, r) == 2)
              points.insert(PosToStr(MakePos(c, r)));
        continue;
      }
      // A move of colour here takes the stones whose last liberty it is.
      if (kernel.GetCell(col, row).Colour != kEmpty)
        continue;
      const int dc[4] = {-1, 1, 0, 0};
      const int dr[4] = {0, 0, -1, 1};
      // Each neighbouring string of the other colour is scanned separately; a point that takes two
      // strings is still inserted once.
      for (int d = 0; d < 4; ++d) {
        const int c = col + dc[d];
        const int r = row + dr[d];
        if (kernel.GetCell(c, r).Colour != other)  // off the board reads as empty
          continue;
        kernel.ScanGroup(c, r);
        if (kernel.ScanLiberties() == 1)
          points.insert(PosToStr(MakePos(col, row)));
      }
    }
  return points;
}

}  // namespace

std::string CheckMarking(TGoKernel& kernel, const TInstruction& instruction, int& count) {
  const TGoNode* answerNode = NextNode(kernel.Root);
  if (!IsNode(answerNode) || answerNode->Payload.Props == nullptr)
    return "the answer node is missing";
  const TGoProp* p = AnswerProp(kernel.Root);
  if (p == nullptr)
    return "the answer node's first property is " + answerNode->Payload.Props->Name;
  if (p->Next != nullptr || answerNode->Next != nullptr || NextNode(answerNode) != nullptr)
    return "a point-marking problem holds more than its answer";
  std::set<std::string> given;
  // A repeated value is reported here because the set comparison below would hide it.
  for (const TGoValue* v = p->Values; v != nullptr; v = v->Next)
    if (!given.insert(v->Text).second)
      return "the answer names " + v->Text + " twice";
  kernel.RebuildPosition(kernel.Root);
  const std::set<std::string> wanted = Wanted(kernel, instruction);
  // An empty wanted set is rejected even when the answer is empty too, so a valid problem asks for
  // at least one point.
  if (wanted.empty())
    return "the instruction asks for no point at all";
  if (given != wanted)
    return "the answer does not match the points asked for";
  count = static_cast<int>(wanted.size());
  return {};
}
