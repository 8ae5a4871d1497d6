#pragma once

#include "GoKernel.h"

#include <string>

//Check the shape of the kernel's tree and the nodes it points at; an empty answer means
//sound, otherwise the first fault found. Used by the tests and the fuzzer.
std::string CheckKernelTree(const TGoKernel& kernel);
