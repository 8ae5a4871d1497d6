// Structural changes of the tree: adding, cutting, deleting, merging, setup and mark edits.
#include "GoKernel.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Whether target lies on the Prev path from e: every element of a chain from target on,
// and everything nested below it, reaches target by stepping back.
bool OnPrevPath(const TGoNode* e, const TGoNode* target) {
  for (; e != nullptr; e = e->Prev)
    if (e == target)
      return true;
  return false;
}

// Takes e out of its chain: what led to e (a branch's child slot, or the element before it)
// now leads to what followed it.
void Unlink(TGoNode* e) {
  if (IsBranch(e->Prev) && e->Prev->Payload.Child == e)
    e->Prev->Payload.Child = e->Next;
  else
    e->Prev->Next = e->Next;
  if (e->Next != nullptr)
    e->Next->Prev = e->Prev;
  e->Next = nullptr;
}

// A fork with more lines than this finds them by their first move through an index.
constexpr std::size_t kScannedLines = 8;

// Lines merge when their first moves have the same colour and the same point as SamePoint
// compares them: the first two bytes of the value, a short value padded with zero bytes.
std::uint32_t MoveKey(const TGoProp* move) {
  const std::string& t = move->Values->Text;
  const std::uint32_t c0 = t.size() > 0 ? static_cast<unsigned char>(t[0]) : 0u;
  const std::uint32_t c1 = t.size() > 1 ? static_cast<unsigned char>(t[1]) : 0u;
  return (move->Name == "B" ? 0u : 0x10000u) | c0 << 8 | c1;
}

// Hangs continuation (detached from a duplicate line) after tail as further alternatives;
// answers the new last alternative. A plain continuation goes into spare, the duplicate's own
// branch, unlinked and empty; when it is not needed it is freed.
TGoNode* AppendAlternatives(TGoNode* tail, TGoNode* continuation, TGoNode* spare) {
  if (IsBranch(continuation)) {
    // The duplicate forked at once: its alternatives join the kept line's own, instead of
    // nesting a branch directly inside a branch.
    FreeNodes(spare);
    tail->Next = continuation;
    continuation->Prev = tail;
    while (tail->Next != nullptr)
      tail = tail->Next;
    return tail;
  }
  spare->Prev = tail;
  tail->Next = spare;
  spare->Payload.Child = continuation;
  continuation->Prev = spare;
  return spare;
}

}  // namespace

bool TGoKernel::NeedsNewNode(const TGoNode* node, std::string_view name) const {
  const bool atRoot = Current == Root;
  if (Study && atRoot && name.empty())
    return true;
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next) {
    if (name.empty() ? PropIs(p, {"B", "W"}) : atRoot || PropIs(p, {"B", "W", "AB", "AW", "AE"}))
      return true;
  }
  return atRoot && node->Payload.Props == nullptr;
}

TGoNode* TGoKernel::LastAlternative(TGoNode* node) {
  TGoNode* next = node->Next;
  if (next == nullptr)
    return nullptr;
  if (next->Kind == kNode) {
    // A plain continuation becomes the first (main) alternative.
    TGoNode* b = NewNode(node, nullptr, kBranch, false);
    b->Payload.Child = next;
    next->Prev = b;
    return b;
  }
  while (next->Next != nullptr)
    next = next->Next;
  return next;
}

TGoNode* TGoKernel::AddNode(TGoNode* node, std::uint8_t kind, std::string_view name, std::string_view value) {
  TGoNode* result = nullptr;
  if (kind == kNode && !NeedsNewNode(node, name)) {
    result = node;
  } else if (kind == kNode && name.empty()) {
    result = NewNode(node, node->Next, kNode, false);
  } else {
    result = AddAlternative(node, kind);
  }
  if (kind == kNode && !name.empty())
    AddProp(result, name, value);
  return result;
}

TGoNode* TGoKernel::AddAlternative(TGoNode* node, std::uint8_t kind) {
  TGoNode* last = LastAlternative(node);
  const std::uint8_t made = last == nullptr ? kind : kBranch;
  TGoNode* e = NewNode(last == nullptr ? node : last, nullptr, made, false);
  return made == kBranch ? NewNode(e, nullptr, kNode, true) : e;
}

// A variation would leave the plain study line, so study mode makes none.
void TGoKernel::NewBranch() {
  if (Study)
    return;
  Current = AddNode(Current, kBranch);
  Rebuild();
}

bool TGoKernel::CutAfter(TGoNode* node, bool rebuild) {
  if (!IsNode(node) || node->Next == nullptr)
    return false;
  TGoNode* cut = node->Next;
  node->Next = nullptr;
  // Nothing may keep pointing into what is freed.
  if (OnPrevPath(Current, cut))
    Current = node;
  if (Study && OnPrevPath(StudyNode, cut))
    DropStudy();
  FreeNodes(cut);
  if (rebuild)
    Rebuild();
  return true;
}

bool TGoKernel::RemoveNode(TGoNode* node) {
  if (!IsNode(node) || node == Root || node->Prev == nullptr || (Study && node == StudyNode))
    return false;
  if (IsNode(node->Prev) || IsNode(node->Next)) {
    Current = PrevNode(node);
    Unlink(node);
    FreeNodes(node);
    return true;
  }
  if (node->Next == nullptr)
    DeleteBranch(node->Prev);
  return false;
}

// Study mode never deletes branches: the record around the study line must stay as it was.
bool TGoKernel::DeleteBranch(TGoNode* element) {
  if (element == nullptr || Study)
    return false;
  TGoNode* b = IsBranch(element) ? element : OwnerBranch(element);
  if (b == nullptr)
    return false;
  TGoNode* fork = PrevNode(b);
  Current = fork;
  bool done = false;
  if (CountBranches(b) == 2) {
    TGoNode* otherBranch = IsBranch(b->Prev) ? b->Prev : b->Next;
    TGoNode* other = otherBranch->Payload.Child;
    if (IsNode(other) && other->Payload.Props != nullptr) {
      // The remaining line joins the fork's own chain.
      TGoNode* firstBranch = fork->Next;
      otherBranch->Payload.Child = nullptr;
      fork->Next = other;
      other->Prev = fork;
      FreeNodes(firstBranch);
      if (fork->Payload.Props == nullptr && fork != Root)
        RemoveNode(fork);
      done = true;
    }
  }
  if (!done) {
    Unlink(b);
    FreeNodes(b);
  }
  Rebuild();
  return true;
}

bool TGoKernel::InStudyLine(const TGoNode* node) const {
  for (const TGoNode* e = StudyNode->Next; e != nullptr; e = e->Next)
    if (e == node)
      return true;
  return false;
}

bool TGoKernel::DeleteNode(TGoNode* node) {
  if (node == nullptr || node == Root || node->Prev == nullptr)
    return false;
  if (Study && !InStudyLine(node))  // only what was added while studying
    return false;
  if (node->Kind == kBranch)
    return DeleteBranch(node);
  if (node->Payload.Props == nullptr) {
    const bool hadNext = node->Next != nullptr;
    if (RemoveNode(node)) {
      Rebuild();
      return true;
    }
    return !hadNext;
  }
  TGoNode* owner = node->Prev;  // a branch when node is its first child
  if (IsBranch(owner) && IsBranch(node->Next)) {
    // The first node of a branch that forks again stays, emptied, to hold the fork.
    FreeProps(node->Payload.Props);
    node->Payload.Props = nullptr;
    Current = node;
    Rebuild();
    return true;
  }
  Current = PrevNode(node);
  Unlink(node);
  if (IsBranch(owner) && owner->Payload.Child == nullptr) {
    ++FHoldRebuild;  // rebuilt once below
    DeleteBranch(owner);
    --FHoldRebuild;
  }
  FreeNodes(node);
  Rebuild();
  return true;
}

/* Lines of one fork that begin with the same move become one: each later duplicate hands what
   follows its first node to the first line with that move, as further alternatives, and goes.
   One pass, each line found by its move and each alternative list appended at its remembered
   end, so that a fork of a hundred thousand lines costs no more than its size. Current keeps its
   node, or moves to the one that takes its place. Answers the merged line when it is all the fork
   has left and it took the fork's place in the chain, else nil. */
TGoNode* TGoKernel::MergeSiblings(TGoNode* firstBranch) {
  struct TKept {
    std::uint32_t Key;
    TGoNode* First;
    TGoNode* Tail;  // the element further alternatives go after; nil until the first duplicate
  };
  std::vector<TKept> kept;  // scanned while the fork has few lines...
  std::unordered_map<std::uint32_t, std::size_t> index;  // ...looked up by key once it has many
  kept.reserve(kScannedLines);
  // The line already kept with key, or nil after keeping first as that line.
  auto keep = [&](std::uint32_t key, TGoNode* first) -> TKept* {
    if (index.empty() && kept.size() == kScannedLines)
      for (std::size_t i = 0; i < kept.size(); ++i)
        index.emplace(kept[i].Key, i);
    if (index.empty()) {
      for (TKept& k : kept)
        if (k.Key == key)
          return &k;
    } else if (const auto it = index.find(key); it != index.end()) {
      return &kept[it->second];
    } else {
      index.emplace(key, kept.size());
    }
    kept.push_back({key, first, nullptr});
    return nullptr;
  };
  TGoNode* fork = firstBranch->Prev;
  std::size_t left = 0;
  bool merged = false;
  for (TGoNode* b = firstBranch; b != nullptr;) {
    TGoNode* next = b->Next;
    TGoNode* first = b->Payload.Child;
    const TGoProp* move = FindProp(first, {"B", "W"});
    TKept* line = move != nullptr ? keep(MoveKey(move), first) : nullptr;
    if (line == nullptr) {
      ++left;
      b = next;
      continue;
    }
    if (Current == first)
      Current = line->First;
    Unlink(b);
    b->Payload.Child = nullptr;
    TGoNode* continuation = first->Next;
    first->Next = nullptr;
    FreeNodes(first);
    if (continuation != nullptr) {
      if (line->Tail == nullptr) {
        TGoNode* last = LastAlternative(line->First);
        line->Tail = last != nullptr ? last : line->First;
      }
      line->Tail = AppendAlternatives(line->Tail, continuation, b);
    } else {
      FreeNodes(b);
    }
    merged = true;
    b = next;
  }
  if (!merged || left != 1)
    return nullptr;

  // One line is left: it joins the fork's own chain, and an empty fork node goes.
  TGoNode* only = fork->Next;
  TGoNode* line = only->Payload.Child;
  only->Payload.Child = nullptr;
  fork->Next = line;
  line->Prev = fork;
  FreeNodes(only);
  if (fork->Payload.Props == nullptr && fork != Root) {
    if (Current == fork)
      Current = PrevNode(fork);
    Unlink(fork);
    FreeNodes(fork);
  }
  return line;
}

void TGoKernel::MergeBranches() {
  if (Study)
    return;
  ++FHoldRebuild;
  std::vector<TGoNode*> chains{Root};
  while (!chains.empty()) {
    TGoNode* e = chains.back();
    chains.pop_back();
    while (IsNode(e))
      e = e->Next;
    if (e == nullptr)
      continue;
    if (TGoNode* again = MergeSiblings(e)) {
      chains.push_back(again);
      continue;
    }
    const std::size_t mark = chains.size();
    for (TGoNode* b = e; b != nullptr; b = b->Next)
      chains.push_back(b->Payload.Child);
    std::reverse(chains.begin() + static_cast<std::ptrdiff_t>(mark), chains.end());
  }
  --FHoldRebuild;
  Rebuild();
}

bool TGoKernel::EditStone(TGoPos pos, int tool) {
  if (!OnBoard(pos) || tool < kToolErase || tool > kToolWhite)
    return false;
  if (Study)
    CutAfter(Current, false);
  TGoNode* old = Current;
  Current = AddNode(Current, kNode);
  const std::uint8_t c = Board[PosCol(pos)][PosRow(pos)].Colour;
  const std::string t = PosToStr(pos);
  bool ok = true;
  if (c == kEmpty) {
    if (tool == kToolErase)
      ok = FindPropValue(Current, "AE", t, true);
    else
      AddProp(Current, tool == kToolBlack ? "AB" : "AW", t);
  } else if (tool == kToolErase) {
    AddProp(Current, "AE", t);
  } else {
    // Either stone tool takes a stone's own setup back out of this node.
    ok = FindPropValue(Current, c == kBlack ? "AB" : "AW", t, true);
  }
  if (ok) {
    if (Current->Payload.Props == nullptr)
      RemoveNode(Current);
    // Rebuild even when the emptied node had to stay, so the position matches the tree.
    RebuildPosition(Current);
  } else if (Current != old) {
    RemoveNode(Current);
  }
  return ok;
}

bool TGoKernel::EditMark(TGoPos pos, int kind) {
  if (!OnBoard(pos) || kind < kMarkLabel || kind > kMarkTriangle)
    return false;
  std::string text = NextLabel;
  if (Study) {
    CutAfter(Current, false);
    if (Current == StudyNode) {
      text = LabelStart;
      Current = AddNode(Current, kNode);
    }
  }
  const std::uint8_t m = Board[PosCol(pos)][PosRow(pos)].Mark;
  const std::string t = PosToStr(pos);
  if (m >= kMarkLabel && m <= kMarkTriangle)
    FindPropValue(Current, MarkPropName(m), t, true);
  if (kind != m)
    AddProp(Current, MarkPropName(static_cast<std::uint8_t>(kind)), kind == kMarkLabel ? t + ":" + text : t);
  RebuildPosition(Current);
  return true;
}
