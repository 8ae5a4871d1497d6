/*
 * Copies and merges record trees without recursion. CopyNodes rebuilds a chain element by element
 * and queues each branch's child sequence with the copy it belongs under. GraftLine walks a line
 * against the tree's existing continuations using SameStep, merges the values of each matching
 * node, and copies the unmatched rest as a new continuation or alternative.
 */
#include "GoTreeCopy.h"

#include <vector>

namespace {

// to must have no properties yet; names and values are copied in order.
void CopyProps(const TGoNode* from, TGoNode* to) {
  TGoProp* last = nullptr;
  for (const TGoProp* p = from->Payload.Props; p != nullptr; p = p->Next) {
    auto* q = new TGoProp;
    q->Name = p->Name;
    q->Prev = last;
    (last != nullptr ? last->Next : to->Payload.Props) = q;
    last = q;
    TGoValue* lastValue = nullptr;
    for (const TGoValue* v = p->Values; v != nullptr; v = v->Next) {
      auto* w = new TGoValue;
      w->Text = v->Text;
      w->Prev = lastValue;
      (lastValue != nullptr ? lastValue->Next : q->Values) = w;
      lastValue = w;
    }
  }
}

bool HasValue(const TGoNode* node, const std::string& name, const std::string& text) {
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next)
    if (p->Name == name)
      for (const TGoValue* v = p->Values; v != nullptr; v = v->Next)
        if (v->Text == text)
          return true;
  return false;
}

// Order matters: the same values in another order, or one extra value or property, make the nodes
// differ.
bool SameProps(const TGoNode* a, const TGoNode* b) {
  const TGoProp* p = a->Payload.Props;
  const TGoProp* q = b->Payload.Props;
  for (; p != nullptr && q != nullptr; p = p->Next, q = q->Next) {
    if (p->Name != q->Name)
      return false;
    const TGoValue* v = p->Values;
    const TGoValue* w = q->Values;
    for (; v != nullptr && w != nullptr; v = v->Next, w = w->Next)
      if (v->Text != w->Text)
        return false;
    if (v != nullptr || w != nullptr)
      return false;
  }
  return p == nullptr && q == nullptr;
}

}  // namespace

TGoNode* CopyNodes(const TGoNode* first, TGoNode* prev, bool asChild) {
  struct TPending {
    const TGoNode* From;
    TGoNode* Prev;
    bool AsChild;
  };
  TGoNode* result = nullptr;
  std::vector<TPending> pending{{first, prev, asChild}};
  while (!pending.empty()) {
    TPending chain = pending.back();
    pending.pop_back();
    // Only a chain's first copy goes under its branch copy (or after prev); AsChild is cleared
    // after it, so the rest follow by Next.
    for (const TGoNode* e = chain.From; e != nullptr; e = e->Next) {
      TGoNode* copy = NewNode(chain.Prev, nullptr, e->Kind, chain.AsChild);
      if (result == nullptr)
        result = copy;
      if (e->Kind == kNode)
        CopyProps(e, copy);
      else
        pending.push_back({e->Payload.Child, copy, true});
      chain.Prev = copy;
      chain.AsChild = false;
    }
  }
  return result;
}

bool SameStep(const TGoNode* a, const TGoNode* b) {
  const TGoProp* moveA = FindProp(a, {"B", "W"});
  const TGoProp* moveB = FindProp(b, {"B", "W"});
  if (moveA != nullptr && moveB != nullptr)
    return moveA->Name == moveB->Name && moveA->Values->Text == moveB->Values->Text;
  // A node with a move never matches one without; B[aa] with and without a comment is the same
  // step.
  return moveA == nullptr && moveB == nullptr && SameProps(a, b);
}

void GraftLine(TGoNode* at, const TGoNode* line) {
  TGoNode* cur = at;
  for (const TGoNode* n = line; n != nullptr; n = n->Next) {
    TGoNode* next = cur->Next;
    TGoNode* match = nullptr;
    // A plain next node is the only candidate; when branches follow instead, each branch's first
    // node is tried in order.
    if (IsNode(next)) {
      match = SameStep(next, n) ? next : nullptr;
    } else {
      for (TGoNode* b = next; b != nullptr && match == nullptr; b = b->Next)
        if (TGoNode* f = FirstChildNode(b); SameStep(f, n))
          match = f;
    }
    if (match == nullptr) {
      if (next == nullptr) {
        CopyNodes(n, cur, false);
        return;
      }
      TGoNode* last = next;
      // For cur followed by B[cc] and a line step B[dd], B[cc] with the rest of its chain moves
      // into a new branch, and B[dd] with the rest of line goes into a second branch after it.
      if (IsNode(next)) {
        // The plain continuation becomes the first alternative.
        last = NewNode(cur, nullptr, kBranch, false);
        last->Payload.Child = next;
        next->Prev = last;
      }
      while (last->Next != nullptr)
        last = last->Next;
      CopyNodes(n, NewNode(last, nullptr, kBranch, false), true);
      return;
    }
    // A matched node takes only the values of n it lacks, so nothing is duplicated.
    for (const TGoProp* p = n->Payload.Props; p != nullptr; p = p->Next)
      for (const TGoValue* v = p->Values; v != nullptr; v = v->Next)
        if (!HasValue(match, p->Name, v->Text))
          AddProp(match, p->Name, v->Text);
    cur = match;
  }
}
