// The kernel's record lifecycle: creation, a new empty record, loading and freeing.
#include "GoKernel.h"

TGoKernel::TGoKernel(int size) {
  Size = size >= 2 && size <= kMaxSize ? size : 19;
  LabelStart = "A";
  NewRecord(kBlack);
  BranchNumbers = false;
  Study = false;
}

TGoKernel::~TGoKernel() {
  ClearTree();
}

void TGoKernel::NewRecord(std::uint8_t firstColour) {
  FirstColour = firstColour;
  ResetPosition();
  ClearTree();
  Root = Current = NewNode(nullptr, nullptr, kNode, false);
  AddProp(Root, "SZ", std::to_string(Size));
}

void TGoKernel::ClearTree() {
  if (Study) {
    Study = false;
    CutAfter(StudyNode, false);
    StudyNode->Next = SavedNext;
    StudyNode = nullptr;
    SavedNext = nullptr;
  }
  FreeNodes(Root);
  Root = Current = nullptr;
}

void TGoKernel::LoadFromStream(TGoStream& stream) {
  TSGFFile file(stream);
  file.Parse();

  // A size that is not a number makes the record unreadable; it is shown as an empty record,
  // like a text without any game tree.
  int size = 19;
  bool readable = file.Root != nullptr;
  if (readable) {
    const TGoProp* sz = FindProp(file.Root, {"SZ"});
    readable = sz == nullptr || ParseDecimal(sz->Values->Text, size);
  }
  if (!readable) {
    NewRecord(kBlack);
    return;
  }

  ClearTree();
  Root = Current = file.TakeRoot();
  if (FindProp(Root, {"SZ"}) == nullptr)
    SetPropText(Root, "SZ", "19", false);
  if (size != Size && size >= 2 && size <= kMaxSize)
    Size = size;
  FirstColour = FirstPlayer();
  RebuildPosition(Current);
}

std::uint8_t TGoKernel::FirstPlayer() const {
  for (const TGoNode* n = NextNode(Root); n != nullptr; n = NextNode(n)) {
    const std::uint8_t c = MoveColour(n);
    if (c != kEmpty)
      return c;
  }
  return kEmpty;
}
