#include "SGFFile.h"

#include <array>
#include <bit>
#include <functional>

namespace {

bool IsUpper(std::uint8_t c) {
  return c >= 'A' && c <= 'Z';
}

// What a text costs beyond its record: the heap block of a long text (short ones live inside).
const std::size_t kInsideText = std::string().capacity();
std::size_t HeapBytes(const std::string& s) {
  return s.capacity() > kInsideText ? s.capacity() + 1 : 0;
}

std::size_t NameHash(std::string_view name) {
  return std::hash<std::string_view>()(name);
}

// A node with more properties than this finds them by name through an index.
constexpr std::size_t kScannedProps = 8;

}  // namespace

TSGFFile::TSGFFile(TGoStream& stream) : Stream(stream) {
  Stream.Rewind();
  std::string_view bytes;
  if (!Stream.InMemory(bytes)) {
    std::array<std::uint8_t, 65536> buffer;
    while (const std::size_t n = Stream.Read(buffer.data(), buffer.size()))
      FOwned.append(reinterpret_cast<const char*>(buffer.data()), n);
    bytes = FOwned;
  }
  FFirst = reinterpret_cast<const std::uint8_t*>(bytes.data());
  FPos = FFirst;
  FLast = FFirst + bytes.size();
}

TSGFFile::~TSGFFile() {
  FreeNodes(Root);
}

TGoNode* TSGFFile::TakeRoot() {
  TGoNode* r = Root;
  Root = nullptr;
  Cur = nullptr;
  return r;
}

// The step every byte takes, so it is kept small enough to be inlined where it is used.
inline void TSGFFile::ReadChar(bool raw) {
  do {
    if (FPos == FLast) {
      FEnd = true;
      Ch = 255;
      return;
    }
    Ch = *FPos++;
  } while (!raw && IsSgfSpace(static_cast<char>(Ch)));
}

/* Damaged text can make a tree far larger than itself: every '(' of "((((" costs a level, a
   branch and an empty node. Reading stops, and the text is refused, as soon as the tree would
   outgrow its allowance; no real record comes near it. */
void TSGFFile::Spend(std::size_t bytes) {
  FTreeBytes += bytes;
  if (FTreeBytes > kTreeBytesPerByte * static_cast<std::size_t>(FPos - FFirst) + kTreeAllowance && Refusal.empty())
    Refuse();
}

void TSGFFile::Refuse() {
  const auto consumed = static_cast<std::size_t>(FPos - FFirst);
  Refusal = "the text is damaged: after " + std::to_string(consumed) + " bytes its game tree would need " +
            std::to_string(FTreeBytes) + " bytes of memory (at most " + std::to_string(kTreeBytesPerByte) +
            " per byte of text are allowed)";
  FEnd = true;
  FPos = FLast;
  Ch = 255;
}

void TSGFFile::ReadIdent(std::string& name) {
  while (!AtEnd() && IsUpper(Ch)) {
    const std::uint8_t* end = FPos;
    while (end < FLast && IsUpper(*end))
      ++end;
    name.push_back(static_cast<char>(Ch));
    name.append(reinterpret_cast<const char*>(FPos), static_cast<std::size_t>(end - FPos));
    FPos = end;
    ReadChar(false);
  }
}

// A value without escapes, the usual kind, is a slice of the text; one with escapes is FEscaped.
bool TSGFFile::ReadValue(std::string_view& value) {
  if (AtEnd() || Ch != '[')
    return false;
  ReadChar(false);
  if (AtEnd())
    return false;
  const std::uint8_t* start = FPos - 1;
  const std::uint8_t* end = start;
  while (end < FLast && *end != ']' && *end != '\\')
    ++end;
  if (end < FLast && *end == ']') {
    value = std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(end - start));
    FPos = end + 1;
    ReadChar(false);
    return true;
  }
  FEscaped.clear();
  while (!AtEnd() && Ch != ']') {
    if (Ch == '\\') {
      ReadChar(true);
      if (AtEnd())
        break;
    }
    // Copy the plain run up to the next bracket or escape in one step.
    end = FPos;
    while (end < FLast && *end != ']' && *end != '\\')
      ++end;
    FEscaped.push_back(static_cast<char>(Ch));
    FEscaped.append(reinterpret_cast<const char*>(FPos), static_cast<std::size_t>(end - FPos));
    FPos = end;
    ReadChar(true);
  }
  if (AtEnd())
    return false;
  ReadChar(false);
  value = FEscaped;
  return true;
}

std::size_t TSGFFile::FindOpenProp(std::string_view name) const {
  if (FPropSlots.empty()) {
    for (std::size_t i = 0; i < FProps.size(); ++i)
      if (FProps[i].Prop->Name == name)
        return i;
    return kNoProp;
  }
  const std::size_t hash = NameHash(name);
  const std::size_t mask = FPropSlots.size() - 1;
  for (std::size_t i = hash & mask; FPropSlots[i] != 0; i = (i + 1) & mask) {
    const TOpenProp& p = FProps[FPropSlots[i] - 1];
    if (p.Hash == hash && p.Prop->Name == name)
      return FPropSlots[i] - 1;
  }
  return kNoProp;
}

// Enters FProps[index] in the table, which is made, or made anew twice as large, as it fills.
void TSGFFile::IndexOpenProp(std::size_t index) {
  if (FProps.size() <= kScannedProps)
    return;
  auto place = [this](std::size_t i) {
    const std::size_t mask = FPropSlots.size() - 1;
    std::size_t slot = FProps[i].Hash & mask;
    while (FPropSlots[slot] != 0)
      slot = (slot + 1) & mask;
    FPropSlots[slot] = static_cast<std::uint32_t>(i + 1);
  };
  if (FPropSlots.empty())
    for (std::size_t i = 0; i < index; ++i)
      FProps[i].Hash = NameHash(FProps[i].Prop->Name);
  FProps[index].Hash = NameHash(FProps[index].Prop->Name);
  if (2 * FProps.size() > FPropSlots.size()) {
    FPropSlots.assign(std::bit_ceil(4 * FProps.size()), 0);
    for (std::size_t i = 0; i < index; ++i)
      place(i);
  }
  place(index);
}

// The same as AddProp on Cur, but at constant cost however many properties and values it holds.
std::size_t TSGFFile::AddValue(std::size_t prop, std::string_view name, std::string_view text) {
  // Made with their text rather than assigned it: constructing a short string is a plain copy.
  auto* v = new TGoValue{nullptr, nullptr, std::string(text)};
  Spend(TRecordPool<sizeof(TGoValue)>::kSlotSize + HeapBytes(v->Text));
  if (prop == kNoProp)
    prop = FindOpenProp(name);
  if (prop != kNoProp) {
    TOpenProp& open = FProps[prop];
    v->Prev = open.Last;
    open.Last->Next = v;
    open.Last = v;
    return prop;
  }
  auto* p = new TGoProp{nullptr, nullptr, std::string(name), v};
  Spend(TRecordPool<sizeof(TGoProp)>::kSlotSize + HeapBytes(p->Name));
  if (FProps.empty()) {
    Cur->Payload.Props = p;
  } else {
    p->Prev = FProps.back().Prop;
    p->Prev->Next = p;
  }
  FProps.push_back({p, v, 0});
  IndexOpenProp(FProps.size() - 1);
  return FProps.size() - 1;
}

void TSGFFile::ReadNode() {
  FProps.clear();
  FPropSlots.clear();
  std::string name;
  std::string_view text;
  for (;;) {
    if (!AtEnd() && IsUpper(Ch)) {
      name.clear();
      ReadIdent(name);
      std::size_t prop = kNoProp;  // known from the identifier's first value on
      while (!AtEnd() && Ch == '[')
        if (ReadValue(text))
          prop = AddValue(prop, name, text);
    } else {
      ReadChar(false);
    }
    if (AtEnd() || Ch == '(' || Ch == ')' || Ch == ';')
      return;
  }
}

void TSGFFile::AddElement(std::uint8_t kind) {
  TGoNode*& last = FLevels.back();
  TGoNode* e = NewNode(Cur, nullptr, kind, last == nullptr);
  last = e;
  Cur = e;
  if (Root == nullptr)
    Root = e;
  Spend(TRecordPool<sizeof(TGoNode)>::kSlotSize);
}

void TSGFFile::SkipToStructure() {
  do
    ReadChar(false);
  while (!AtEnd() && Ch != '(' && Ch != ')' && Ch != ';');
}

/* One game tree per nesting level, as a loop over an explicit stack of levels: a text of
   a hundred thousand '(' must not cost a hundred thousand stack frames. Entering a level
   is steps 1-3 (leading nodes); the loop then handles its variations one by one. */
void TSGFFile::ReadTree() {
  auto enterLevel = [this] {
    FLevels.push_back(nullptr);
    Spend(2 * sizeof(TGoNode*));  // the stack may hold twice what it uses
    SkipToStructure();
    if (!AtEnd() && (Ch == '(' || Ch == ')'))
      AddElement(kNode);
    while (!AtEnd() && Ch == ';') {
      AddElement(kNode);
      ReadNode();
    }
  };

  enterLevel();
  while (!FLevels.empty()) {
    if (!AtEnd() && Ch == '(') {
      AddElement(kBranch);
      enterLevel();
      continue;
    }
    // The level is done; make sure its branch is never left empty (a text cut off right
    // after '(' gives the branch one empty node, as "()" does).
    if (FLevels.size() > 1 && FLevels.back() == nullptr)
      AddElement(kNode);
    FLevels.pop_back();
    if (FLevels.empty())
      break;
    if (!AtEnd() && Ch == ')') {
      ReadChar(false);
      if (!AtEnd() && Ch == '(')
        Cur = FLevels.back();
    }
  }
}

void TSGFFile::Parse() {
  FreeNodes(Root);
  Root = nullptr;
  Cur = nullptr;
  Refusal.clear();
  FTreeBytes = 0;
  do
    ReadChar(false);
  while (!AtEnd() && Ch != '(');
  if (!AtEnd())
    ReadTree();
  FLevels.clear();
  FProps.clear();
  FPropSlots = {};
  if (!Refusal.empty()) {
    FreeNodes(Root);
    Root = Cur = nullptr;
  }
}
