#pragma once

#include <ostream>
#include <string>
#include <vector>

//tovik-problems generate OUTDIR [--seed N] [--count N] [--attempts N]: write the three
//folders of the built-in library under OUTDIR. Answers the exit status.
int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
