#pragma once

// A built-in problem as the tools see it: the start position, the instruction and the
// learner's tree of lines.

#include "SolverArea.h"

#include <string>
#include <string_view>
#include <vector>

// What the first player is asked to do.
enum class TTask : std::uint8_t {
  Capture,  // 吃: take the weakest stones of the opponent
  Kill,     // 杀: the opponent's group must not live
  Live,     // 活: the first player's own group must live
};

// What a point-marking problem asks for.
enum class TMarkTask : std::uint8_t {
  WhiteLiberties,  // the liberties of every white string
  BlackLiberties,
  BlackCaptures,   // the points where a black move takes white stones
  WhiteCaptures,
};

//The root comment of a problem: "黑先吃白", "白先杀", "黑先活" ...; a group that can live only
//by seki says so: "黑先活（双活）".
std::string InstructionText(std::uint8_t solver, TTask task, bool seki = false);
//Read an instruction back, and whether it names a seki; false for any other text.
bool ParseInstruction(std::string_view text, std::uint8_t& solver, TTask& task, bool* seki = nullptr);
//The attacker of a task: the first player, except when it must live.
std::uint8_t AttackerOf(std::uint8_t solver, TTask task);
TGoal GoalOf(TTask task);

//The root comment of a point-marking problem: "标出白棋的气" ...
std::string MarkingText(TMarkTask task);
bool ParseMarking(std::string_view text, TMarkTask& task);
//The same question about the other colour.
TMarkTask SwappedMarking(TMarkTask task);

// One move of the learner's tree and the lines that continue it, the main line first.
struct TMoveNode {
  TGoPos Move = kNoPos;
  std::uint8_t Colour = kBlack;
  bool Key = false;  // a correct line ends here
  std::vector<TMoveNode> Children;
};

struct TProblem {
  TFullBoard Board;
  std::string Comment;           // the instruction, on the root
  std::vector<TMoveNode> Lines;  // the first moves; the correct one first
  // A point-marking problem carries MTP on the root and its answer in the node after it.
  bool Marking = false;
  std::string AnswerProperty = "TR";
  std::vector<TGoPos> Answer;
};

//Points named in SGF: two letters, column first.
inline std::string PointText(TGoPos pos) { return PosToStr(pos); }
