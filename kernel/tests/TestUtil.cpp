/*
 * Helpers that let kernel tests load SGF text, read the shown board and the tree as text, and
 * reach nodes by their place in document order. ShowNode builds on NodeAt, then rebuilds the
 * position at the chosen node.
 */
#include "TestUtil.h"

#include <gtest/gtest.h>

void Load(TGoKernel& kernel, std::string_view sgf) {
  TMemoryStream stream{std::string(sgf)};
  kernel.LoadFromStream(stream);
}

std::string Diagram(const TGoKernel& kernel) {
  std::string out;
  for (int row = 0; row < kernel.Size; ++row) {
    for (int col = 0; col < kernel.Size; ++col) {
      const std::uint8_t c = kernel.GetCell(col, row).Colour;
      out += c == kBlack ? 'X' : c == kWhite ? 'O' : '.';
    }
    out += '\n';
  }
  return out;
}

std::string Squeeze(std::string_view diagram) {
  std::string out;
  // Only newlines before the first kept character are dropped, so a raw string may open with one;
  // later newlines stay as row ends.
  for (char c : diagram)
    if (c != ' ' && !(c == '\n' && out.empty()))
      out += c;
  return out;
}

std::string Tree(const TGoKernel& kernel) {
  return TreeToSgf(kernel.Root);
}

TGoNode* NodeAt(const TGoKernel& kernel, int n) {
  TGoNode* found = nullptr;
  int i = 0;
  ForEachElement(kernel.Root, [&](TGoNode* e) {
    // i counts nodes from 0, so the n-th node is kept; when n is past the last node, found stays
    // null.
    if (e->Kind == kNode && i++ == n && found == nullptr)
      found = e;
  });
  return found;
}

TGoPos P(std::string_view letters) {
  return StrToPos(letters);
}

std::string CurrentProp(const TGoKernel& kernel, std::string_view name) {
  return GetPropText(kernel.Current, name);
}

void ShowNode(TGoKernel& kernel, int n) {
  kernel.Current = NodeAt(kernel, n);
  ASSERT_NE(kernel.Current, nullptr);
  kernel.RebuildPosition(kernel.Current);
}
