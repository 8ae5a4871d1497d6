#pragma once

// Checks shared by the kernel's behaviour tests: tree soundness, and the shown position
// (stones, numbers, marks, turn) written as text so that failures print readably.

#include "TestUtil.h"

#include <gtest/gtest.h>

#include <string>

//The move numbers shown on the board, row by row: "aa=1 bb=2" ("" when none).
inline std::string Numbers(const TGoKernel& k) {
  std::string out;
  for (int row = 0; row < k.Size; ++row)
    for (int col = 0; col < k.Size; ++col)
      if (const int n = k.GetCell(col, row).Number; n != 0) {
        if (!out.empty())
          out += ' ';
        out += PosToStr(MakePos(col, row)) + "=" + std::to_string(n);
      }
  return out;
}

//The marks shown on the board, row by row, named like their properties, labels with their text:
//"cd=LB:A ee=TR".
inline std::string Marks(const TGoKernel& k) {
  static const char* const kNames[] = {"", "LB", "MA", "CR", "SQ", "TR"};
  std::string out;
  for (int row = 0; row < k.Size; ++row)
    for (int col = 0; col < k.Size; ++col) {
      const int m = k.GetCell(col, row).Mark;
      if (m == 0)
        continue;
      if (!out.empty())
        out += ' ';
      out += PosToStr(MakePos(col, row)) + "=" + (m <= 5 ? kNames[m] : "?");
      if (m == kMarkLabel)
        out += ":" + k.GetLabel(col, row);
    }
  return out;
}

//Everything the board view shows of the position, as one text.
inline std::string Shown(const TGoKernel& k) {
  return Diagram(k) + "numbers: " + Numbers(k) + "\nmarks: " + Marks(k) +
         "\nto play: " + std::to_string(k.ToPlay) + ", move no: " + std::to_string(k.MoveNo) +
         ", next label: " + k.NextLabel + "\n";
}

inline ::testing::AssertionResult TreeOk(const TGoKernel& k) {
  const std::string fault = CheckKernelTree(k);
  if (fault.empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fault << " in " << (k.Root ? Tree(k) : "(no root)");
}

//Whether the shown position is the one a fresh rebuild at Current gives (the operation just
//run rebuilt, and rebuilt at the right node). Rebuilds, so it changes nothing a caller keeps.
inline ::testing::AssertionResult ShowsCurrent(TGoKernel& k) {
  const std::string before = Shown(k);
  k.RebuildPosition(k.Current);
  const std::string after = Shown(k);
  if (before == after)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shown:\n" << before << "but Current gives:\n" << after;
}

#define EXPECT_TREE_OK(k) EXPECT_TRUE(TreeOk(k))
#define ASSERT_TREE_OK(k) ASSERT_TRUE(TreeOk(k))
#define EXPECT_SHOWS_CURRENT(k) EXPECT_TRUE(ShowsCurrent(k))

//The index of node in document order (0 = root), -1 when it is not a node of the tree.
inline int IndexOf(const TGoKernel& k, const TGoNode* node) {
  int i = 0, found = -1;
  ForEachElement(k.Root, [&](TGoNode* e) {
    if (e->Kind == kNode) {
      if (e == node)
        found = i;
      ++i;
    }
  });
  return found;
}
