/*
 * Turns a TProblem into SGF text. The root node holds fixed header properties, the setup stones of
 * each colour and the escaped instruction; a point-marking problem adds an answer node. After that
 * comes the move tree, one node per line, with variations nested in parentheses. Every helper
 * appends to one shared output string.
 */
#include "SgfWriter.h"

namespace {

constexpr int kValuesPerLine = 10;

void WriteStones(const TFullBoard& board, std::uint8_t colour, std::string_view name, std::string& out) {
  int count = 0;
  // Stones are written row by row, ten values to a line. The property name comes only before the
  // first stone, so a colour with no stones writes nothing at all.
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) {
      if (board.At(col, row) != colour)
        continue;
      if (count == 0)
        out += name;
      else if (count % kValuesPerLine == 0)
        out += "\n  ";
      out += '[' + PointText(MakePos(col, row)) + ']';
      ++count;
    }
  if (count > 0)
    out += '\n';
}

void WriteMove(const TMoveNode& node, std::string& out) {
  out += node.Colour == kBlack ? ";B[" : ";W[";
  out += PointText(node.Move);
  out += ']';
  if (node.Key)
    out += "KEY[]";
}

// A line of moves from first: the chain while it does not fork, one node per line, then
// each variation in parentheses, indented one more. The caller has placed the first node.
void WriteSequence(const TMoveNode& first, int indent, std::string& out) {
  const TMoveNode* node = &first;
  WriteMove(*node, out);
  while (node->Children.size() == 1) {
    node = &node->Children.front();
    out += '\n';
    out.append(static_cast<std::size_t>(indent), ' ');
    WriteMove(*node, out);
  }
  // A node with no children ends the line here; a node with several children opens one nested
  // variation per child.
  for (const TMoveNode& child : node->Children) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent), ' ');
    out += '(';
    WriteSequence(child, indent + 1, out);
    out += ')';
  }
}

}  // namespace

std::string EscapeValue(std::string_view text) {
  std::string out;
  for (char c : text) {
    // For example, a]b becomes a\]b.
    if (c == ']' || c == '\\')
      out += '\\';
    out += c;
  }
  return out;
}

std::string WriteSgf(const TProblem& problem) {
  std::string out = "(;GM[1]FF[4]CA[UTF-8]AP[Tovik]SZ[19]\n";
  if (problem.Marking)
    out += "MTP[]\n";
  WriteStones(problem.Board, kBlack, "AB", out);
  WriteStones(problem.Board, kWhite, "AW", out);
  out += "C[" + EscapeValue(problem.Comment) + "]\n";
  if (problem.Marking) {
    out += ';' + problem.AnswerProperty;
    for (TGoPos p : problem.Answer)
      out += '[' + PointText(p) + ']';
    out += '\n';
  }
  // A single first move continues the root's sequence directly, while several first moves each
  // open a variation. With no lines, only the closing parenthesis follows.
  if (problem.Lines.size() == 1) {
    WriteSequence(problem.Lines.front(), 0, out);
    out += '\n';
  } else {
    for (const TMoveNode& line : problem.Lines) {
      out += '(';
      WriteSequence(line, 1, out);
      out += ")\n";
    }
  }
  out += ")\n";
  return out;
}
