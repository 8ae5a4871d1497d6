/*
 * Implements the point codec, property editing, allocation, freeing and walking for the linked
 * record tree. Points pack into 16 bits and convert to and from two-letter SGF text. A node's
 * properties form a doubly linked list, each with a doubly linked value list; AddProp, SetPropText
 * and FindPropValue keep both link directions and delete a property once its last value goes.
 * Freeing and walking loop with explicit stacks or climb through OwnerBranch rather than recurse,
 * so deep nesting costs heap, not stack.
 */
#include "GoTree.h"

#include <charconv>
#include <vector>

// Each coordinate is masked to one byte, so (3, 5) packs to 3 | 5 << 8 = 0x0503; a value over 255
// wraps instead of spilling into the other byte.
TGoPos MakePos(int col, int row) {
  return static_cast<TGoPos>((col & 0xFF) | ((row & 0xFF) << 8));
}

TGoPos StrToPos(std::string_view text) {
  if (text.size() < 2)
    return kNoPos;
  const auto c = static_cast<unsigned char>(text[0]);
  const auto r = static_cast<unsigned char>(text[1]);
  // Only the lower bound is checked, so "tt" decodes to (19, 19), which lies off a 19 board; a
  // point from here need not be on the board.
  if (c < 'a' || r < 'a')
    return kNoPos;
  return MakePos(c - 'a', r - 'a');
}

std::string PosToStr(TGoPos pos) {
  if (pos == kNoPos)
    return {};
  return {static_cast<char>(PosCol(pos) + 'a'), static_cast<char>(PosRow(pos) + 'a')};
}

// Comparing just two characters lets LB values such as "ab:x" and "ab:y" match by their point; a
// one-letter text is padded with a zero byte, so "a" never matches "ab".
bool SamePoint(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < 2; ++i) {
    const char ca = i < a.size() ? a[i] : '\0';
    const char cb = i < b.size() ? b[i] : '\0';
    if (ca != cb)
      return false;
  }
  return true;
}

bool ParseDecimal(std::string_view text, int& value) {
  while (!text.empty() && IsSgfSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSgfSpace(text.back()))
    text.remove_suffix(1);
  // from_chars takes no leading '+', so it is stripped here; a second sign after it, as in "+-5",
  // is refused rather than read as negative.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-')
      return false;
  }
  int result = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Trailing characters, as in "12a", and numbers outside int both fail here, leaving value
  // unchanged.
  if (ec != std::errc() || end != text.data() + text.size())
    return false;
  value = result;
  return true;
}

// Only the links to the new element are set: prev's old successor is overwritten, so splicing
// between two elements needs that successor passed as next. With asChild, prev must be a branch,
// since its Payload.Child is written.
TGoNode* NewNode(TGoNode* prev, TGoNode* next, std::uint8_t kind, bool asChild) {
  auto* e = new TGoNode;
  e->Kind = kind;
  e->Prev = prev;
  e->Next = next;
  if (prev != nullptr) {
    if (asChild)
      prev->Payload.Child = e;
    else
      prev->Next = e;
  }
  if (next != nullptr)
    next->Prev = e;
  return e;
}

static TGoProp* NewProp(TGoProp* prev, std::string_view name, std::string_view value) {
  auto* p = new TGoProp;
  p->Prev = prev;
  p->Name = name;
  p->Values = new TGoValue;
  p->Values->Text = value;
  return p;
}

void AddProp(TGoNode* node, std::string_view name, std::string_view value) {
  TGoProp* p = node->Payload.Props;
  if (p == nullptr) {
    node->Payload.Props = NewProp(nullptr, name, value);
    return;
  }
  // An existing property of that name gets the value after its last value; otherwise the loop
  // stops at the last property and the new one is linked after it, keeping reading order.
  for (;;) {
    if (p->Name == name) {
      TGoValue* v = p->Values;
      while (v->Next != nullptr)
        v = v->Next;
      v->Next = new TGoValue;
      v->Next->Prev = v;
      v->Next->Text = value;
      return;
    }
    if (p->Next == nullptr)
      break;
    p = p->Next;
  }
  p->Next = NewProp(p, name, value);
}

void FreeValues(TGoValue* value) {
  while (value != nullptr) {
    TGoValue* next = value->Next;
    delete value;
    value = next;
  }
}

void FreeProps(TGoProp* prop) {
  while (prop != nullptr) {
    TGoProp* next = prop->Next;
    FreeValues(prop->Values);
    delete prop;
    prop = next;
  }
}

void FreeNodes(TGoNode* element) {
  // Chains still to free; a branch's child sequence is pushed instead of recursed into, unless
  // the branch ends its chain: then the walk goes on down its child sequence.
  std::vector<TGoNode*> pending;
  TGoNode* e = element;
  for (;;) {
    while (e != nullptr) {
      TGoNode* next = e->Next;
      if (e->Kind == kNode) {
        FreeProps(e->Payload.Props);
      } else if (e->Payload.Child != nullptr) {
        if (next == nullptr)
          next = e->Payload.Child;
        else
          pending.push_back(e->Payload.Child);
      }
      delete e;
      e = next;
    }
    if (pending.empty())
      return;
    e = pending.back();
    pending.pop_back();
  }
}

bool PropIs(const TGoProp* prop, TNameList names) {
  if (prop == nullptr)
    return false;
  for (std::string_view n : names)
    if (prop->Name == n)
      return true;
  return false;
}

TGoProp* FindProp(const TGoNode* node, TNameList names) {
  if (!IsNode(node))
    return nullptr;
  for (TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next)
    if (PropIs(p, names))
      return p;
  return nullptr;
}

std::string GetPropText(const TGoNode* node, std::string_view name) {
  const TGoProp* p = FindProp(node, {name});
  return p != nullptr ? p->Values->Text : std::string();
}

// An equal value without force changes nothing; an empty value removes only the first value, even
// when forced, and the property goes only if that was its one value; an absent property is created
// for a non-empty value, or for an empty one when forced.
void SetPropText(TGoNode* node, std::string_view name, std::string_view value, bool force) {
  if (!IsNode(node))
    return;
  TGoProp* p = FindProp(node, {name});
  if (p != nullptr) {
    if (!force && p->Values->Text == value)
      return;
    if (value.empty()) {
      const std::string first = p->Values->Text;
      FindPropValue(node, name, first, true);
    } else {
      p->Values->Text = value;
    }
  } else if (force || !value.empty()) {
    AddProp(node, name, value);
  }
}

bool FindPropValue(TGoNode* node, std::string_view name, std::string_view value, bool remove) {
  if (!IsNode(node))
    return false;
  const bool byPoint = name == "LB";
  for (TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next) {
    if (p->Name != name)
      continue;
    for (TGoValue* v = p->Values; v != nullptr; v = v->Next) {
      // LB values match by point only, so any label on that point is found; only the first match
      // is removed, and its property too once no value is left.
      if (byPoint ? !SamePoint(v->Text, value) : v->Text != value)
        continue;
      if (remove) {
        (v->Prev != nullptr ? v->Prev->Next : p->Values) = v->Next;
        if (v->Next != nullptr)
          v->Next->Prev = v->Prev;
        delete v;
        if (p->Values == nullptr) {
          (p->Prev != nullptr ? p->Prev->Next : node->Payload.Props) = p->Next;
          if (p->Next != nullptr)
            p->Next->Prev = p->Prev;
          delete p;
        }
      }
      return true;
    }
  }
  return false;
}

TGoPos MovePos(const TGoNode* node) {
  const TGoProp* p = FindProp(node, {"B", "W"});
  return p != nullptr ? StrToPos(p->Values->Text) : kNoPos;
}

std::uint8_t MoveColour(const TGoNode* node) {
  const TGoProp* p = FindProp(node, {"B", "W"});
  if (p == nullptr)
    return kEmpty;
  return p->Name == "B" ? kBlack : kWhite;
}

TGoNode* OwnerBranch(const TGoNode* element) {
  const TGoNode* e = element;
  while (e != nullptr) {
    TGoNode* p = e->Prev;
    if (p == nullptr)
      return nullptr;
    // The Child test tells an owning branch from one that only precedes e: from B2 in the chain N,
    // B1, B2, B1 is a branch but its Child is not B2, so the walk goes on past N.
    if (p->Kind == kBranch && p->Payload.Child == e)
      return p;
    e = p;
  }
  return nullptr;
}

TGoNode* NextNode(const TGoNode* node) {
  if (node == nullptr)
    return nullptr;
  const TGoNode* e = node;
  TGoNode* step = e->Next;
  // At a chain's end the walk climbs to the owning branch and takes its next sibling branch;
  // without one it climbs again, and at the top level it answers nil.
  while (step == nullptr) {
    e = OwnerBranch(e);
    if (e == nullptr)
      return nullptr;
    step = e->Next;
  }
  while (step != nullptr && step->Kind == kBranch)
    step = step->Payload.Child;
  return step;
}

TGoNode* PrevNode(const TGoNode* node) {
  TGoNode* e = node->Prev;
  // A child sequence's first node has its branch as Prev, and that branch follows its earlier
  // siblings and the node ending the parent chain; skipping every branch lands on that node. node
  // must not be nil.
  while (e != nullptr && e->Kind == kBranch)
    e = e->Prev;
  return e;
}

std::uint8_t NextColour(const TGoNode* node) {
  return MoveColour(NextNode(node));
}

int CountBranches(const TGoNode* element) {
  if (element == nullptr)
    return 0;
  const TGoNode* e = element;
  // From a branch the walk backs up past its siblings to the node before them: in N, B1, B2,
  // CountBranches(B2) reaches N and counts 2, while a node followed by a node counts 0.
  while (e != nullptr && e->Kind == kBranch)
    e = e->Prev;
  if (e == nullptr)
    return 0;
  int count = 0;
  for (const TGoNode* b = e->Next; b != nullptr && b->Kind == kBranch; b = b->Next)
    ++count;
  return count;
}

TGoNode* FirstChildNode(const TGoNode* branch) {
  TGoNode* e = branch != nullptr ? branch->Payload.Child : nullptr;
  while (e != nullptr && e->Kind == kBranch)
    e = e->Payload.Child;
  return e;
}
