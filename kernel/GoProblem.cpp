// Answering problems, point marking, study mode and the used area of the board.
#include "GoKernel.h"

#include <algorithm>

// Gives the 1-based place of the property's name in kAnswerNames, or 0 when the property is null
// or its name is not listed; the null test sits in the loop condition, so a null property never
// enters the loop.
int AnswerKind(const TGoProp* prop) {
  for (std::size_t i = 0; prop != nullptr && i < std::size(kAnswerNames); ++i)
    if (prop->Name == kAnswerNames[i])
      return static_cast<int>(i) + 1;
  return 0;
}

// Only the first property of the node after the root is examined. The out parameter is written
// only when an answer is found, so callers must not read it after a null result.
TGoProp* AnswerProp(const TGoNode* root, TGoNode** answerNode) {
  TGoNode* a = NextNode(root);
  TGoProp* p = IsNode(a) ? a->Payload.Props : nullptr;
  if (AnswerKind(p) == 0)
    return nullptr;
  if (answerNode != nullptr)
    *answerNode = a;
  return p;
}

namespace {

// The margin shrinks as the marked span widens: a span of 2 gets 5 lines, a span of 7 gets 2, and
// 9 or more gets 1.
int AreaMargin(int span) {
  if (span <= 2)
    return 5;
  if (span <= 4)
    return 4;
  if (span <= 6)
    return 3;
  if (span <= 8)
    return 2;
  return 1;
}

}  // namespace

bool TGoKernel::PlayMove(TGoPos pos) {
  return PlayUserMove(pos, false);
}

bool TGoKernel::PlayAnswerMove(TGoPos pos) {
  return PlayUserMove(pos, true);
}

// Off-board, occupied and suicide points are refused before the tree is touched. An existing child
// that plays the same point is followed rather than duplicated; only when none matches is a node
// added.
bool TGoKernel::PlayUserMove(TGoPos pos, bool newNode) {
  if (!OnBoard(pos) || Board[PosCol(pos)][PosRow(pos)].Colour != kEmpty || IsSuicide(pos, ToPlay))
    return false;
  if (Study)
    CutAfter(Current, false);
  if (FollowMove(pos))
    return true;
  const char* colour = ToPlay == kWhite ? "W" : "B";
  if (newNode) {
    // A start node below the root may hold only a comment: the literal rule would put an
    // answer into it and spoil the start position.
    Current = AddAlternative(Current, kNode);
    AddProp(Current, colour, PosToStr(pos));
  } else {
    Current = AddNode(Current, kNode, colour, PosToStr(pos));
  }
  RebuildPosition(Current);
  return true;
}

// The same order as a move: the study tail is cut, and an existing pass is followed before a new
// pass node with an empty value is added.
void TGoKernel::PlayPass() {
  if (Study)
    CutAfter(Current, false);
  if (FollowMove(kNoPos))
    return;
  Current = AddNode(Current, kNode, ToPlay == kWhite ? "W" : "B", "");
  RebuildPosition(Current);
}

// When a plain node follows, only that node is compared. When a branch follows, each sibling
// branch's first node is tried in order, and the first match wins. A match means the first value
// of its B or W property equals the point's text.
bool TGoKernel::FollowMove(TGoPos pos) {
  TGoNode* e = Current->Next;
  if (e == nullptr)
    return false;
  const std::string t = PosToStr(pos);
  auto plays = [&t](const TGoNode* n) {
    const TGoProp* p = FindProp(n, {"B", "W"});
    return p != nullptr && p->Values->Text == t;
  };
  TGoNode* match = nullptr;
  if (e->Kind == kNode) {
    if (plays(e))
      match = e;
  } else {
    for (TGoNode* b = e; b != nullptr && match == nullptr; b = b->Next)
      if (TGoNode* first = FirstChildNode(b); plays(first))
        match = first;
  }
  if (match == nullptr)
    return false;
  Current = match;
  RebuildPosition(Current);
  return true;
}

// The computer never answers while studying: its answers lie outside the study line.
bool TGoKernel::AutoReply() {
  if (Study)
    return false;
  TGoNode* reply = nullptr;
  // A finished line answers only when its last node carries KEY. Forks opened by the solver's own
  // move are skipped, as are forks with no later sibling.
  if (Current->Next == nullptr) {
    if (FindProp(Current, {"KEY"}) == nullptr)
      return false;
    // A correct end: climb to the nearest fork of opponent answers that has one more to show.
    const std::uint8_t solver = FirstPlayer();
    for (TGoNode* r = OwnerBranch(Current); r != nullptr; r = OwnerBranch(r)) {
      if (MoveColour(FirstChildNode(r)) == solver || r->Next == nullptr)
        continue;
      reply = FirstChildNode(r->Next);
      break;
    }
    if (reply == nullptr)
      return false;
  } else {
    // Mid-line, the stored next move is played only when it belongs to the side to play.
    if (NextColour(Current) != ToPlay)
      return false;
    reply = NextNode(Current);
  }
  Current = reply;
  RebuildPosition(Current);
  return true;
}

// The counter makes Rebuild a no-op while branches are merged. Current moves to the start node
// unless the root carries MTP, but the start node is returned either way.
TGoNode* TGoKernel::OpenProblem() {
  if (Root->Next != nullptr) {
    ++FHoldRebuild;  // merging leaves the root as it is: its position stands
    MergeBranches();
    --FHoldRebuild;
  }
  TGoNode* start = FindStartNode();
  if (start != Root && FindProp(Root, {"MTP"}) == nullptr) {
    Current = start;
    RebuildPosition(start);
  }
  return start;
}

// The walk passes plain nodes without B or W and stops at a branch or a move. For root, comment
// node, B move, it returns the comment node.
TGoNode* TGoKernel::FindStartNode() const {
  TGoNode* r = Root;
  while (IsNode(r->Next) && FindProp(r->Next, {"B", "W"}) == nullptr)
    r = r->Next;
  return r;
}

// Only leaves are looked at. A leaf with KEY counts; a leaf without KEY whose move is the solver's
// sets open.
int TGoKernel::CountKeyLeaves(TGoNode* node, bool& open) const {
  open = false;
  int count = 0;
  const std::uint8_t solver = FirstPlayer();
  ForEachElement(node, [&](const TGoNode* e) {
    if (e->Kind != kNode || e->Next != nullptr)
      return;
    if (FindProp(e, {"KEY"}) != nullptr)
      ++count;
    else if (const std::uint8_t c = MoveColour(e); c != kEmpty && c == solver)
      open = true;
  });
  return count;
}

bool TGoKernel::MarkAnswerPoint(TGoPos pos, bool& already) {
  already = false;
  TGoNode* answer = nullptr;
  const TGoProp* p = AnswerProp(Root, &answer);
  if (p == nullptr)
    return false;
  // The point must be a value of the answer node's property and not already on the root. For LB,
  // "cd" becomes "cd:A" when NextLabel is "A". The board is rebuilt for Root, and Current is left
  // unchanged.
  std::string t = PosToStr(pos);
  const std::string name = p->Name;
  if (!FindPropValue(answer, name, t, false))
    return false;
  if (FindPropValue(Root, name, t, false)) {
    already = true;
    return false;
  }
  if (name == "LB")
    t += ":" + NextLabel;
  AddProp(Root, name, t);
  RebuildPosition(Root);
  return true;
}

// Without MTP or an answer property there is nothing to mark, so the problem counts as done.
// Otherwise every answer value must also be on the root under the same name.
bool TGoKernel::MarkAnswerDone() const {
  if (FindProp(Root, {"MTP"}) == nullptr)
    return true;
  const TGoProp* p = AnswerProp(Root, nullptr);
  if (p == nullptr)
    return true;
  for (const TGoValue* v = p->Values; v != nullptr; v = v->Next)
    if (!FindPropValue(Root, p->Name, v->Text, false))
      return false;
  return true;
}

void TGoKernel::SetStudy(bool on) {
  if (on == Study)
    return;
  Study = on;
  // Detaching the continuation lets the study line grow on an empty tail. When leaving, the cut
  // must come before SavedNext is restored, or the saved line would be cut.
  if (on) {
    StudyNode = Current;
    SavedNext = Current->Next;
    Current->Next = nullptr;
  } else {
    Current = StudyNode;
    CutAfter(StudyNode, false);
    StudyNode->Next = SavedNext;
    StudyNode = SavedNext = nullptr;
  }
  RebuildPosition(Current);
}

TGoNode* TGoKernel::StudyStart() const {
  return Study ? StudyNode : nullptr;
}

void TGoKernel::RestartStudy() {
  if (!Study || StudyNode->Next == nullptr)
    return;
  Current = StudyNode;
  CutAfter(StudyNode, true);
}

void TGoKernel::GetUsedArea(TGoPos& topLeft, TGoPos& bottomRight) const {
  // The bounds start crossed for any board of at least 2 lines, so a single on-board point
  // uncrosses them; a still-crossed box means nothing was marked.
  int minCol = Size - 1, minRow = Size - 1, maxCol = 0, maxRow = 0;
  ForEachElement(Root, [&](const TGoNode* e) {
    if (e->Kind != kNode)
      return;
    for (const TGoProp* p = e->Payload.Props; p != nullptr; p = p->Next) {
      if (!PropIs(p, {"B", "W", "AB", "AW", "LB", "MA", "CR", "SQ", "TR"}))
        continue;
      for (const TGoValue* v = p->Values; v != nullptr; v = v->Next) {
        const TGoPos pos = StrToPos(v->Text);
        if (!OnBoard(pos))
          continue;
        minCol = std::min(minCol, PosCol(pos));
        maxCol = std::max(maxCol, PosCol(pos));
        minRow = std::min(minRow, PosRow(pos));
        maxRow = std::max(maxRow, PosRow(pos));
      }
    }
  });
  if (maxCol < minCol) {
    minCol = minRow = 0;
    maxCol = maxRow = Size - 1;
  }
  // With Size 19, columns 14..16 and rows 0..3: left is 14-5=9, top snaps to 0, right snaps to 18,
  // and bottom is 3+4=7. A side snaps to the edge within 4 lines of it, which also keeps the
  // margin from leaving the board.
  const int colMargin = AreaMargin(maxCol - minCol);
  const int rowMargin = AreaMargin(maxRow - minRow);
  const int left = minCol <= 4 ? 0 : minCol - colMargin;
  const int top = minRow <= 4 ? 0 : minRow - rowMargin;
  const int right = maxCol < Size - 5 ? maxCol + colMargin : Size - 1;
  const int bottom = maxRow < Size - 5 ? maxRow + rowMargin : Size - 1;
  topLeft = MakePos(left, top);
  bottomRight = MakePos(right, bottom);
}
