#pragma once

// The status line below the window: what the learner is doing, always current. Its text is made
// from facts the practice logic gathers, so that the wording is one function.

#include "GoKernel.h"

#include <QString>

#include <cstdint>

struct TStatusFacts {
  QString Task;              // the problem's instruction, such as 黑先杀; empty for none
  std::uint8_t ToPlay = 0;   // the side to move (1 black, 2 white); 0 leaves the part out
  int MoveNumber = 0;        // the number of the move to play next
  bool Problem = true;       // a problem ("题") or a game record ("谱")
  int Index = -1;            // the record's row in its folder, from 0; -1 leaves the part out
  int Count = 0;             // the rows of the folder
  bool Testing = false;      // a test round runs
  int TestAt = 0;            // the round's problem being answered, from 1
  int TestTotal = 0;         // the round's problems
  int Right = 0;             // answered right so far in the round
  int Wrong = 0;             // answered wrong so far in the round
  long long Seconds = -1;    // time spent on the record; -1 leaves the part out
  QString Note;              // a passing remark, such as 再试另一种应法
};

//The status line's text: the parts that apply, in the order of the fields.
QString StatusText(const TStatusFacts& facts);

//The first line of a comment as a task, trimmed and cut to a status line's length.
QString TaskOf(const QString& comment);

//A problem's task: the first line of the comment of its start node, or who plays first.
QString ProblemTask(const TGoKernel& kernel, const TGoNode* start);
