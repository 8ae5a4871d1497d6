// Loads arbitrary bytes as a record, then runs an input-driven sequence of kernel operations,
// checking the tree's shape and the kernel's node references after every step.
//
// Input: byte 0 = number of operations n (at most 63), then n operations of three bytes
// (operation, x, y), then the SGF text.
#include "GoKernel.h"
#include "GoTreeCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TGoNode* NthNode(TGoKernel& k, int n) {
  int count = 0;
  ForEachElement(k.Root, [&](TGoNode* e) { count += e->Kind == kNode ? 1 : 0; });
  n %= count;
  TGoNode* found = nullptr;
  ForEachElement(k.Root, [&](TGoNode* e) {
    if (e->Kind == kNode && n-- == 0)
      found = e;
  });
  return found;
}

// A node to act on: Current, or in study mode only nodes of the study line.
TGoNode* Target(TGoKernel& k, std::uint8_t y) {
  if (y < 128 || k.Study)
    return k.Current;
  return NthNode(k, y - 128);
}

void Check(const TGoKernel& k, int step, int op) {
  const std::string fault = CheckKernelTree(k);
  if (!fault.empty()) {
    std::fprintf(stderr, "step %d, operation %d: %s\n", step, op, fault.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const std::size_t ops = data[0] % 64;
  if (size < 1 + ops * 3)
    return 0;
  const std::uint8_t* op = data + 1;
  const std::size_t textStart = 1 + ops * 3;

  TGoKernel k;
  TMemoryStream stream{std::string(reinterpret_cast<const char*>(data + textStart), size - textStart)};
  k.LoadFromStream(stream);
  Check(k, -1, -1);

  for (std::size_t i = 0; i < ops; ++i, op += 3) {
    const std::uint8_t x = op[1];
    const std::uint8_t y = op[2];
    const TGoPos pos = MakePos(x % 21, y % 21);
    bool flag = false;
    TGoPos a = 0;
    TGoPos b = 0;
    switch (op[0] % 26) {
      case 0: k.GoToNext(1 + x % 5); break;
      case 1: k.GoToPrev(); break;
      case 2: k.GoToHead(); break;
      case 3: k.GoToTail(); break;
      case 4: k.GoToParent(); break;
      case 5: k.GoToPrevBranch(); break;
      case 6: k.GoToNextBranch(); break;
      case 7: k.PlayMove(pos); break;
      case 8: k.PlayPass(); break;
      case 9: k.EditStone(pos, y % 4); break;
      case 10: k.EditMark(pos, x % 7); break;
      case 11: k.DeleteNode(Target(k, y)); break;
      case 12: k.DeleteBranch(Target(k, y)); break;
      case 13:
        k.MergeBranches();
        if (!k.Study) {
          k.Current = k.Root;
          k.RebuildPosition(k.Current);
        }
        break;
      case 14: k.SetStudy(true); break;
      case 15: k.SetStudy(false); break;
      case 16: k.RestartStudy(); break;
      case 17: k.AutoReply(); break;
      case 18: k.FollowMove(pos); break;
      case 19: k.MarkAnswerPoint(pos, flag); break;
      case 20: k.CountKeyLeaves(Target(k, y), flag); break;
      case 21: k.GetUsedArea(a, b); break;
      case 22: k.SwitchSide(k.ToPlay); break;
      case 23: k.CutAfter(k.Current, true); break;
      case 24:
        if (!k.Study) {  // the window returns to a remembered node this way
          k.Current = NthNode(k, y);
          k.RebuildPosition(k.Current);
        }
        break;
      case 25: k.MarkAnswerDone(); break;
    }
    Check(k, static_cast<int>(i), op[0] % 26);
  }
  return 0;
}
