#pragma once

// How SGF files from the wild mark their correct and wrong lines, and the rewriting of those
// marks into the one the trainer reads: KEY on the last node of every correct line.

#include "GoTree.h"

#include <string>
#include <vector>

// The conventions a file can use, as bits: a file may mix several.
enum TMarkConvention : unsigned {
  kMarkKey = 1u << 0,          // KEY already there
  kMarkRight = 1u << 1,        // "RIGHT" anywhere in a comment
  kMarkCorrectWord = 1u << 2,  // "CORRECT", "Correct", "correct" as a word (and "Wrong")
  kMarkPlusOk = 1u << 3,       // a comment beginning with "+" or "[OK]"
  kMarkCjkWords = 1u << 4,     // 正解, 正确 versus 失败, 失敗, 错误, 变化图
  kMarkGoodMove = 1u << 5,     // TE, or GB/GW for the player to move first
  kMarkBadMove = 1u << 6,      // BM or WV on a wrong move
};

// What a file's marks say, gathered over all its game trees before any is rewritten.
struct TFileMarks {
  unsigned Found = 0;        // the conventions seen
  bool AnyCorrect = false;   // some node marks a correct line
  bool AnyWrong = false;     // some node marks a wrong line
};

//Add what the marks of the tree at root say to marks.
void SurveyMarks(const TGoNode* root, TFileMarks& marks);

//Rewrite the tree's answers by the file's marks: KEY goes on the last node of every correct
//line and nowhere else, and comment lines that hold nothing but a correct marker are removed. A line is
//correct when the nearest mark on it says so; where the file marks only wrong lines, every line
//without a wrong mark is correct; where it marks nothing, the first line is correct when
//firstLineAnswers is set and no line otherwise. Answers how many lines became correct.
int ApplyMarks(TGoNode* root, const TFileMarks& marks, bool firstLineAnswers);

//The names of the conventions in found, as "RIGHT, TE/GB", or "none".
std::string ConventionNames(unsigned found);
