#pragma once

// Problems as SGF text: FF[4], CA[UTF-8], one node per line, variations indented.

#include "ProblemTypes.h"

#include <string>
#include <string_view>

//A property value with ']' and '\' escaped.
std::string EscapeValue(std::string_view text);

//The whole record of a problem.
std::string WriteSgf(const TProblem& problem);
