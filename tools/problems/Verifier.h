#pragma once

// The independent check of a finished problem: it loads the record into the trainer's kernel,
// replays every line there and proves each position again with a solver of its own.

#include <string>
#include <string_view>

struct TVerifyReport {
  bool Ok = false;
  std::string Summary;  // what was checked, for the line printed per problem
  std::string Error;    // the first fault found
  std::uint64_t Nodes = 0;
};

//Verify one problem record given as SGF text.
TVerifyReport VerifyProblem(std::string_view sgf);
