// tovik-problems: generates the built-in problems and verifies finished problem records.
#include "GenerateCommand.h"
#include "Verifier.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Usage goes to stderr and returns 2, which sets it apart from the 1 that means verification
// failures.
int Usage() {
  std::cerr << "usage: tovik-problems verify FILE.sgf...\n"
               "       tovik-problems generate OUTDIR [--seed N] [--count N] [--attempts N] [--only FOLDER]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return Usage();
  const std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "verify") {
    if (args.empty())
      return Usage();
    // Any number of failures above zero maps to exit status 1.
    return VerifyFiles(args, std::cout) == 0 ? 0 : 1;
  }
  if (command == "generate")
    return GenerateCommand(args, std::cout, std::cerr);
  return Usage();
}
