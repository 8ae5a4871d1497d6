/*
 * Converts in both directions between an instruction text and its solver, task and seki flag, and
 * between a point-marking text and its question, by scanning two fixed tables. Writing any table
 * row back with the matching text function gives the same text it was parsed from. Also derives
 * the attacker and the goal from a task.
 */
#include "ProblemTypes.h"

namespace {

struct TTaskText {
  std::uint8_t Solver;
  TTask Task;
  bool Seki;
  std::string_view Text;
};

constexpr TTaskText kTaskTexts[] = {
    {kBlack, TTask::Capture, false, "黑先吃白"}, {kWhite, TTask::Capture, false, "白先吃黑"},
    {kBlack, TTask::Kill, false, "黑先杀"},      {kWhite, TTask::Kill, false, "白先杀"},
    {kBlack, TTask::Live, false, "黑先活"},      {kWhite, TTask::Live, false, "白先活"},
    {kBlack, TTask::Live, true, "黑先活（双活）"}, {kWhite, TTask::Live, true, "白先活（双活）"},
};

struct TMarkText {
  TMarkTask Task;
  std::string_view Text;
};

constexpr TMarkText kMarkTexts[] = {
    {TMarkTask::WhiteLiberties, "标出白棋的气"},
    {TMarkTask::BlackLiberties, "标出黑棋的气"},
    {TMarkTask::BlackCaptures, "标出黑棋能提子的点"},
    {TMarkTask::WhiteCaptures, "标出白棋能提子的点"},
};

}  // namespace

std::string InstructionText(std::uint8_t solver, TTask task, bool seki) {
  // Seki is matched only for Live, so asking for seki with Capture or Kill gives the plain text;
  // for example, white, Kill and seki give "白先杀".
  for (const TTaskText& t : kTaskTexts)
    if (t.Solver == solver && t.Task == task && t.Seki == (seki && task == TTask::Live))
      return std::string(t.Text);
  // Empty when the solver is neither of the table's colours.
  return {};
}

bool ParseInstruction(std::string_view text, std::uint8_t& solver, TTask& task, bool* seki) {
  // Only an exact match of the whole text counts. On failure, solver, task and seki are left
  // untouched.
  for (const TTaskText& t : kTaskTexts)
    if (t.Text == text) {
      solver = t.Solver;
      task = t.Task;
      if (seki != nullptr)
        *seki = t.Seki;
      return true;
    }
  return false;
}

std::uint8_t AttackerOf(std::uint8_t solver, TTask task) {
  return task == TTask::Live ? Opponent(solver) : solver;
}

TGoal GoalOf(TTask task) {
  // Live and Kill share the Kill goal; AttackerOf decides which side attacks.
  return task == TTask::Capture ? TGoal::Capture : TGoal::Kill;
}

std::string MarkingText(TMarkTask task) {
  for (const TMarkText& t : kMarkTexts)
    if (t.Task == task)
      return std::string(t.Text);
  return {};
}

bool ParseMarking(std::string_view text, TMarkTask& task) {
  for (const TMarkText& t : kMarkTexts)
    if (t.Text == text) {
      task = t.Task;
      return true;
    }
  return false;
}

TMarkTask SwappedMarking(TMarkTask task) {
  switch (task) {
    case TMarkTask::WhiteLiberties: return TMarkTask::BlackLiberties;
    case TMarkTask::BlackLiberties: return TMarkTask::WhiteLiberties;
    case TMarkTask::BlackCaptures: return TMarkTask::WhiteCaptures;
    case TMarkTask::WhiteCaptures: return TMarkTask::BlackCaptures;
  }
  // Reached only by a value outside the four enumerators.
  return task;
}
