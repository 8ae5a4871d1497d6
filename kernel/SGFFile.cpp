#include "SGFFile.h"

namespace {

bool IsUpper(std::uint8_t c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace

TSGFFile::TSGFFile(TGoStream& stream) : Stream(stream) {
  Stream.Rewind();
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

void TSGFFile::ReadChar(bool raw) {
  do {
    if (FBufPos == FBufLen) {
      FBufLen = FEnd ? 0 : Stream.Read(FBuffer.data(), FBuffer.size());
      FBufPos = 0;
      if (FBufLen == 0) {
        FEnd = true;
        Ch = 255;
        return;
      }
    }
    Ch = FBuffer[FBufPos++];
  } while (!raw && IsSgfSpace(static_cast<char>(Ch)));
}

void TSGFFile::ReadIdent(std::string& name) {
  while (!AtEnd() && IsUpper(Ch)) {
    name.push_back(static_cast<char>(Ch));
    ReadChar(false);
  }
}

bool TSGFFile::ReadValue(std::string& text) {
  text.clear();
  if (AtEnd() || Ch != '[')
    return false;
  ReadChar(false);
  while (!AtEnd() && Ch != ']') {
    if (Ch == '\\') {
      ReadChar(true);
      if (AtEnd())
        break;
    }
    // Copy the plain run up to the next bracket or escape in one step.
    std::size_t end = FBufPos;
    while (end < FBufLen && FBuffer[end] != ']' && FBuffer[end] != '\\')
      ++end;
    text.push_back(static_cast<char>(Ch));
    text.append(reinterpret_cast<const char*>(FBuffer.data() + FBufPos), end - FBufPos);
    FBufPos = end;
    ReadChar(true);
  }
  if (AtEnd())
    return false;
  ReadChar(false);
  return true;
}

void TSGFFile::ReadNode() {
  std::string name;
  std::string text;
  for (;;) {
    if (!AtEnd() && IsUpper(Ch)) {
      name.clear();
      ReadIdent(name);
      while (!AtEnd() && Ch == '[')
        if (ReadValue(text))
          AddProp(Cur, name, text);
    } else {
      ReadChar(false);
    }
    if (AtEnd() || Ch == '(' || Ch == ')' || Ch == ';')
      return;
  }
}

void TSGFFile::AddElement(std::uint8_t kind) {
  TLevel& level = FLevels.back();
  TGoNode* e = NewNode(Cur, nullptr, kind, level.First);
  level.Last = e;
  level.First = false;
  Cur = e;
  if (Root == nullptr)
    Root = e;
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
    FLevels.push_back(TLevel{});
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
    if (FLevels.size() > 1 && FLevels.back().Last == nullptr)
      AddElement(kNode);
    FLevels.pop_back();
    if (FLevels.empty())
      break;
    if (!AtEnd() && Ch == ')') {
      ReadChar(false);
      if (!AtEnd() && Ch == '(')
        Cur = FLevels.back().Last;
    }
  }
}

void TSGFFile::Parse() {
  FreeNodes(Root);
  Root = nullptr;
  Cur = nullptr;
  do
    ReadChar(false);
  while (!AtEnd() && Ch != '(');
  if (!AtEnd())
    ReadTree();
  FLevels.clear();
}
