/*
 * Checks the tree for broken structure and returns the first fault as text, empty when none is
 * found. CheckKernelTree keeps one stack of chains to visit, starting with the root; CheckChain
 * checks each element of a chain with its property and value lists and pushes every branch's child
 * sequence onto that stack. The set shared by all chains catches an element reached twice, which
 * also ends the walk on a cycle.
 */
#include "GoTreeCheck.h"

#include <unordered_set>

namespace {

std::string CheckChain(const TGoNode* first, std::unordered_set<const TGoNode*>& seen,
                       std::vector<const TGoNode*>& children) {
  bool branchSeen = false;
  for (const TGoNode* e = first; e != nullptr; e = e->Next) {
    if (!seen.insert(e).second)
      return "an element is reachable twice (a cycle or shared element)";
    if (e->Kind != kNode && e->Kind != kBranch)
      return "an element has an unknown kind";
    // The first element is exempt because its Prev is its owning branch, whose Next is a sibling,
    // or nil for the root.
    if (e != first && e->Prev != nullptr && e->Prev->Next != e)
      return "an element's Prev does not lead back to it";
    if (e->Next != nullptr && e->Next->Prev != e)
      return "an element's Next has another Prev";
    if (e->Kind == kNode) {
      // Within a chain every node must come before every branch.
      if (branchSeen)
        return "a node follows a branch in a chain";
      for (const TGoProp* p = e->Payload.Props; p != nullptr; p = p->Next) {
        if (p->Values == nullptr)
          return "a property has no value";
        if (p->Name.empty())
          return "a property has no name";
        if (p->Next != nullptr && p->Next->Prev != p)
          return "a property's Next has another Prev";
        if (p->Values->Prev != nullptr)
          return "a property's first value has a Prev";
        for (const TGoValue* v = p->Values; v->Next != nullptr; v = v->Next)
          if (v->Next->Prev != v)
            return "a value's Next has another Prev";
      }
    } else {
      branchSeen = true;
      const TGoNode* child = e->Payload.Child;
      if (child == nullptr)
        return "a branch has no child sequence";
      if (child->Prev != e)
        return "a branch's first child does not point back to it";
      if (child->Kind != kNode)
        return "a child sequence begins with a branch";
      children.push_back(child);
    }
  }
  return {};
}

}  // namespace

std::string CheckKernelTree(const TGoKernel& k) {
  if (k.Root == nullptr)
    return "there is no root";
  if (k.Root->Kind != kNode || k.Root->Prev != nullptr)
    return "the root is not a node without Prev";
  std::unordered_set<const TGoNode*> seen;
  std::vector<const TGoNode*> pending{k.Root};
  while (!pending.empty()) {
    const TGoNode* first = pending.back();
    pending.pop_back();
    if (std::string fault = CheckChain(first, seen, pending); !fault.empty())
      return fault;
  }
  if (!IsNode(k.Current) || !seen.contains(k.Current))
    return "Current is not a node of the tree";
  if (k.Study) {
    if (!seen.contains(k.StudyNode))
      return "StudyNode is not a node of the tree";
    // Current must be StudyNode or reachable from it by Next alone, so a step into a branch's
    // child sequence counts as leaving the study line.
    bool inLine = k.Current == k.StudyNode;
    for (const TGoNode* e = k.StudyNode->Next; e != nullptr && !inLine; e = e->Next)
      inLine = e == k.Current;
    if (!inLine)
      return "Current has left the study line";
  }
  if (k.Size < 2 || k.Size > kMaxSize)
    return "the board size is out of range";
  return {};
}
