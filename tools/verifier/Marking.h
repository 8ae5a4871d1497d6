#pragma once

// The check of a point-marking problem: its answer names exactly the points asked for.

#include "GoKernel.h"
#include "Instruction.h"

#include <string>

//The fault of a marking problem's answer node (the node after the root), or the empty text
//when it names exactly the points the instruction asks for; count is set to their number.
std::string CheckMarking(TGoKernel& kernel, const TInstruction& instruction, int& count);
