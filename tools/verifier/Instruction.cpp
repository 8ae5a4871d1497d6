/*
 * Maps a root comment to an instruction by exact comparison with a fixed table of wordings; each
 * entry supplies the task, the first player, the seki flag and, for marking problems, what is
 * marked and for which colour.
 */
#include "Instruction.h"

#include "GoTree.h"

namespace {

struct TWording {
  std::string_view Text;
  TInstruction Meaning;
};

// Matching is on the whole UTF-8 text, so a wording with an added space or mark matches no entry;
// marking entries leave Player at 0 because no one moves.
constexpr TWording kWordings[] = {
    {"黑先杀", {TTask::Kill, kBlack}},
    {"白先杀", {TTask::Kill, kWhite}},
    {"黑先活", {TTask::Live, kBlack}},
    {"白先活", {TTask::Live, kWhite}},
    {"黑先活（双活）", {TTask::Live, kBlack, true}},
    {"白先活（双活）", {TTask::Live, kWhite, true}},
    {"黑先吃白", {TTask::Capture, kBlack}},
    {"白先吃黑", {TTask::Capture, kWhite}},
    {"标出白棋的气", {TTask::Mark, 0, false, TMarkWhat::Liberties, kWhite}},
    {"标出黑棋的气", {TTask::Mark, 0, false, TMarkWhat::Liberties, kBlack}},
    {"标出黑棋能提子的点", {TTask::Mark, 0, false, TMarkWhat::Captures, kBlack}},
    {"标出白棋能提子的点", {TTask::Mark, 0, false, TMarkWhat::Captures, kWhite}},
};

}  // namespace

bool ReadInstruction(std::string_view text, TInstruction& instruction) {
  for (const TWording& w : kWordings)
    if (w.Text == text) {
      instruction = w.Meaning;
      return true;
    }
  return false;
}
