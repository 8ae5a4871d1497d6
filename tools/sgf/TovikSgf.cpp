// tovik-sgf: loads an SGF file with the trainer's own kernel and prints a position or the tree.
#include "GoKernel.h"
#include "TOQCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: tovik-sgf position FILE [--moves N]\n"
    "       tovik-sgf tree FILE\n"
    "\n"
    "position  load FILE as the trainer does, step N moves forward from the root\n"
    "          (to the end of the main line without --moves) and print the board:\n"
    "          size, side to play, then one line per row ('.' empty, 'X' black, 'O' white)\n"
    "tree      print the record's tree, one node per line, variations indented (deeper\n"
    "          than 32 levels, each line says its depth); in a value that holds control\n"
    "          bytes, every byte outside printable ASCII is shown as \\xHH\n";

// The file is read in binary so its bytes reach the kernel unchanged. A file that cannot be opened
// and one that fails while being read get different messages.
bool ReadFile(const std::string& path, std::string& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  bytes = buffer.str();
  return true;
}

// Rows print from row 0 down, with each cell read as GetCell(col, row). Any side to play other
// than White is shown as 'B'.
void PrintPosition(const TGoKernel& kernel) {
  std::cout << "size " << kernel.Size << '\n';
  std::cout << "to-play " << (kernel.ToPlay == kWhite ? 'W' : 'B') << '\n';
  for (int row = 0; row < kernel.Size; ++row) {
    std::string line;
    for (int col = 0; col < kernel.Size; ++col) {
      const std::uint8_t c = kernel.GetCell(col, row).Colour;
      line += c == kBlack ? 'X' : c == kWhite ? 'O' : '.';
    }
    std::cout << line << '\n';
  }
}

// A value as one line: line breaks become blanks, and a value holding other control bytes (which
// could command the terminal) is shown escaped, as tovik-pack --list shows such names.
std::string ValueText(std::string text) {
  // Values over 60 bytes keep their first 57 bytes plus "...", so a value prints as at most 60
  // bytes.
  if (text.size() > 60)
    text = text.substr(0, 57) + "...";
  // Line breaks are blanked before the control check, so a value whose only control bytes are line
  // breaks prints plainly. A tab or any other control byte makes EscapedBytes show the whole value
  // escaped.
  for (char& c : text)
    if (c == '\n' || c == '\r')
      c = ' ';
  const bool control = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return control ? EscapedBytes(text) : text;
}

// Each property prints as its name followed by each of its values in brackets, all on one line. A
// node without properties prints "(empty)".
std::string NodeText(const TGoNode* node) {
  std::string out;
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next) {
    out += p->Name;
    for (const TGoValue* v = p->Values; v != nullptr; v = v->Next)
      out += "[" + ValueText(v->Text) + "]";
  }
  return out.empty() ? "(empty)" : out;
}

// Variations are indented by nesting depth, up to a limit past which each line says its depth
// instead; each branch is introduced by "+ variation k".
void PrintTree(const TGoNode* root) {
  // The walk uses an explicit stack of places to resume instead of recursion, so the depth of the
  // tree grows the vector and not the call stack.
  constexpr int kMaxIndent = 32;
  // An entry marks where printing continues once a variation is finished: the variation entry that
  // follows it, at the same depth, numbered one higher.
  struct TResume {
    const TGoNode* Element;
    int Depth;
    int Index;  // the number of the variation Element begins
  };
  std::vector<TResume> resume;
  const TGoNode* e = root;
  int depth = 0;
  int index = 1;
  for (;;) {
    while (e != nullptr) {
      // Indentation stops growing at 32 levels, or 64 spaces. At depth 40, a line gets 64 spaces
      // and then "(depth 40) ".
      std::string indent(static_cast<std::size_t>(std::min(depth, kMaxIndent)) * 2, ' ');
      if (depth > kMaxIndent)
        indent += "(depth " + std::to_string(depth) + ") ";
      // An element is either a node, which is printed before moving on to Next, or a variation
      // entry whose Child begins the branch and whose Next is the following variation.
      if (e->Kind == kNode) {
        std::cout << indent << ';' << NodeText(e) << '\n';
        e = e->Next;
      } else {
        std::cout << indent << "+ variation " << index << '\n';
        if (e->Next != nullptr)
          resume.push_back({e->Next, depth, index + 1});
        e = e->Payload.Child;
        ++depth;
        index = 1;
      }
    }
    if (resume.empty())
      break;
    e = resume.back().Element;
    depth = resume.back().Depth;
    index = resume.back().Index;
    resume.pop_back();
  }
}

int Fail(const std::string& message) {
  std::cerr << "tovik-sgf: " << message << '\n';
  return 1;
}

}  // namespace

// With no arguments, the usage goes to stdout with exit code 2, while --help or -h gives exit code
// 0. A bad command or a missing file argument gives 2, and a read or load failure gives 1.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage;
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  if ((command != "position" && command != "tree") || args.size() < 2) {
    std::cerr << kUsage;
    return 2;
  }
  int moves = -1;
  // Only position accepts --moves. Anything else after the file, such as --moves with tree or
  // --moves without a value, prints the usage and exits with 2.
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (command == "position" && args[i] == "--moves" && i + 1 < args.size()) {
      const std::string& n = args[++i];
      const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), moves);
      if (ec != std::errc() || end != n.data() + n.size() || moves < 0)
        return Fail("--moves needs a number of moves, not '" + n + "'");
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }

  std::string bytes;
  std::string error;
  if (!ReadFile(args[1], bytes, error))
    return Fail(error);

  TGoKernel kernel;
  TMemoryStream stream(std::move(bytes));
  kernel.LoadFromStream(stream);
  // When the loader refuses the record, the run ends with its message and exit code 1 before
  // anything is printed.
  if (!kernel.LoadRefusal.empty())
    return Fail(args[1] + ": " + kernel.LoadRefusal);
  if (command == "tree") {
    PrintTree(kernel.Root);
    return 0;
  }
  // moves stays -1 without --moves, which means the end of the main line. An explicit --moves 0
  // stays at the root.
  if (moves < 0)
    kernel.GoToTail();
  else
    kernel.GoToNext(moves);
  PrintPosition(kernel);
  return 0;
}
