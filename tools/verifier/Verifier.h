#pragma once

// The independent check of a finished problem record. It loads the record into the trainer's
// kernel, replays every line there and proves each position again with a search of its own,
// which shares no code and no model of the goal with the generator's solver.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct TVerifyReport {
  bool Ok = false;
  std::string Summary;  // what was checked, for the line printed per problem
  std::string Error;    // the first fault found
  std::uint64_t Nodes = 0;
};

//Verify one problem record given as SGF text, in the character set its root's CA declares.
TVerifyReport VerifyProblem(std::string_view sgf);

//Verify each file, print one line per problem and a total; the number of failures.
int VerifyFiles(const std::vector<std::string>& paths, std::ostream& out);
