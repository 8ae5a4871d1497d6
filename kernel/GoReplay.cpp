// Rebuilding the shown position from the tree, and moving the shown node.
#include "GoKernel.h"

std::string_view MarkPropName(std::uint8_t kind) {
  // The kind indexes the table directly, so the mark constants must follow the table's order;
  // kinds above kMarkTriangle give an empty name.
  constexpr std::string_view kNames[] = {"", "LB", "MA", "CR", "SQ", "TR"};
  return kind <= kMarkTriangle ? kNames[kind] : std::string_view();
}

// This is the inverse of MarkPropName. Empty or unknown names give kMarkNone.
std::uint8_t MarkKind(std::string_view name) {
  for (std::uint8_t kind = kMarkLabel; kind <= kMarkTriangle; ++kind)
    if (MarkPropName(kind) == name)
      return kind;
  return kMarkNone;
}

// Stones come from the whole path, but marks only from the node itself, so marks never carry over
// from earlier nodes. Root marks are laid last, only when the root has SRM.
void TGoKernel::RebuildPosition(TGoNode* node) {
  ResetPosition();
  ReplayPath(node);
  if (IsNode(node)) {
    for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next)
      if (const std::uint8_t kind = MarkKind(p->Name); kind != kMarkNone)
        ApplyMarks(p->Values, kind);
  }
  if (FindProp(Root, {"SRM"}) != nullptr)
    ApplyRootMarks();
}

void TGoKernel::Rebuild() {
  if (FHoldRebuild == 0)
    RebuildPosition(Current);
}

// The Prev chain is walked into a buffer and applied root first; game records are long and
// outside records may nest deeply, so this never recurses.
void TGoKernel::ReplayPath(TGoNode* e) {
  FPath.clear();
  for (TGoNode* p = e; p != nullptr; p = p->Prev)
    FPath.push_back(p);
  for (auto it = FPath.rbegin(); it != FPath.rend(); ++it) {
    TGoNode* x = *it;
    if (x->Kind == kBranch) {
      // With BranchNumbers set, numbering restarts at each branch that follows another branch,
      // that is, each alternative after the first.
      if (BranchNumbers && IsBranch(x->Prev))
        RestartNumbers(x, 0);
    } else {
      ApplyNode(x);
    }
    // In study, numbering restarts at StudyNode, so study moves count from there.
    if (Study && x == StudyNode)
      RestartNumbers(x, 0);
  }
}

// Properties apply in their stored order. B and W are played as moves, while AB, AW and AE are
// placed as setup. For MN, only the first value is read.
void TGoKernel::ApplyNode(TGoNode* node) {
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next) {
    const std::string& n = p->Name;
    if (n.size() == 1) {
      if (n[0] == 'B')
        ApplyStones(p->Values, kBlack, true);
      else if (n[0] == 'W')
        ApplyStones(p->Values, kWhite, true);
    } else if (n.size() == 2) {
      if (n == "AB")
        ApplyStones(p->Values, kBlack, false);
      else if (n == "AW")
        ApplyStones(p->Values, kWhite, false);
      else if (n == "AE")
        ApplyStones(p->Values, kEmpty, false);
      else if (n == "MN") {
        int number = 0;
        if (ParseDecimal(p->Values->Text, number))  // anything else is ignored
          RestartNumbers(node, number);
      }
    }
  }
}

void TGoKernel::ApplyStones(const TGoValue* values, std::uint8_t colour, bool isMove) {
  for (const TGoValue* v = values; v != nullptr; v = v->Next)
    PlaceStone(StrToPos(v->Text), colour, isMove);
}

// Every number on the board is cleared, and only the node's own move shows n. For a branch,
// nothing is shown, since it is not a node.
void TGoKernel::RestartNumbers(const TGoNode* e, std::int32_t n) {
  MoveNo = NextNumber(n);
  for (int c = 0; c < Size; ++c)
    for (int r = 0; r < Size; ++r)
      Board[c][r].Number = 0;
  if (IsNode(e)) {
    const TGoPos p = MovePos(e);
    if (OnBoard(p))
      Board[PosCol(p)][PosRow(p)].Number = n;
  }
}

void TGoKernel::ApplyMarks(const TGoValue* values, std::uint8_t kind) {
  for (const TGoValue* v = values; v != nullptr; v = v->Next) {
    const TGoPos p = StrToPos(v->Text);
    if (!OnBoard(p))
      continue;
    Board[PosCol(p)][PosRow(p)].Mark = kind;
    // For "cd:A", the label is "A" and NextLabel becomes "B". For "cd:", the label is empty and
    // NextLabel is kept.
    if (kind == kMarkLabel) {
      // A label without text leaves the next label as it was.
      if (v->Text.size() >= 4)
        NextLabel = std::string(1, static_cast<char>(static_cast<unsigned char>(v->Text[3]) + 1));
      Labels[PosCol(p)][PosRow(p)] = v->Text.size() > 3 ? v->Text.substr(3) : std::string();
    }
  }
}

// Root marks land only on occupied points and overwrite any node mark there. They are never
// applied in study.
void TGoKernel::ApplyRootMarks() {
  if (Study)
    return;
  for (const TGoProp* p = Root->Payload.Props; p != nullptr; p = p->Next) {
    const std::uint8_t kind = MarkKind(p->Name);
    if (kind == kMarkNone)
      continue;
    for (const TGoValue* v = p->Values; v != nullptr; v = v->Next) {
      const TGoPos pos = StrToPos(v->Text);
      if (OnBoard(pos) && Board[PosCol(pos)][PosRow(pos)].Colour != kEmpty)
        Board[PosCol(pos)][PosRow(pos)].Mark = kind;
    }
  }
}

bool TGoKernel::GoToHead() {
  TGoNode* target = Study ? StudyNode : Root;
  if (Current == target)
    return false;
  Current = target;
  RebuildPosition(Current);
  return true;
}

bool TGoKernel::GoToPrev() {
  // Neither the root nor StudyNode in study mode is passed.
  if (Current == (Study ? StudyNode : Root) || Current->Prev == nullptr)
    return false;
  Current = PrevNode(Current);
  RebuildPosition(Current);
  return true;
}

// The step forward in study mode: the study line is a plain chain after StudyNode.
TGoNode* TGoKernel::StudyStep(TGoNode* node) const {
  TGoNode* r = node->Next;
  // Branches are entered through their child until a non-branch is reached.
  while (IsBranch(r))
    r = r->Payload.Child;
  return r;
}

// This takes up to count steps and stops early at the end. It returns true once a single step is
// made, and rebuilds only once.
bool TGoKernel::GoToNext(int count) {
  if (count < 1)
    return false;
  TGoNode* r = Study ? StudyStep(Current) : NextNode(Current);
  if (r == nullptr)
    return false;
  for (;;) {
    Current = r;
    if (--count == 0)
      break;
    r = Study ? StudyStep(r) : NextNode(r);
    if (r == nullptr)
      break;
  }
  RebuildPosition(Current);
  return true;
}

bool TGoKernel::GoToTail() {
  if (Current->Next == nullptr)
    return false;
  // Nodes are followed through Next, and branches through their first child, so this ends at the
  // last node of the first variation.
  for (TGoNode* e = Current->Next; e != nullptr; e = e->Kind == kNode ? e->Next : e->Payload.Child)
    if (e->Kind == kNode)
      Current = e;
  RebuildPosition(Current);
  return true;
}

// Jumping between variations would leave the study line, so study mode has none.
bool TGoKernel::GoToParent() {
  // The target is the node before the branch that holds Current.
  TGoNode* b = Study ? nullptr : OwnerBranch(Current);
  if (b == nullptr)
    return false;
  Current = PrevNode(b);
  RebuildPosition(Current);
  return true;
}

bool TGoKernel::GoToPrevBranch() {
  TGoNode* b = Study ? nullptr : OwnerBranch(Current);
  // This fails at the first variation, since no branch precedes it.
  if (b == nullptr || !IsBranch(b->Prev))
    return false;
  Current = FirstChildNode(b->Prev);
  RebuildPosition(Current);
  return true;
}

bool TGoKernel::GoToNextBranch() {
  TGoNode* b = Study ? nullptr : OwnerBranch(Current);
  // This fails at the last variation.
  if (b == nullptr || !IsBranch(b->Next))
    return false;
  Current = FirstChildNode(b->Next);
  RebuildPosition(Current);
  return true;
}
