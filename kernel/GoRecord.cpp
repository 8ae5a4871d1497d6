// The kernel's record lifecycle: creation, a new empty record, loading and freeing.
#include "GoKernel.h"

TGoKernel::TGoKernel(int size) {
  Size = size >= 2 && size <= kMaxSize ? size : 19;
  NewRecord(kBlack);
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
  if (Study)
    DropStudy();
  FreeNodes(Root);
  Root = Current = nullptr;
}

// Ends study mode by freeing the line it set aside; the study line stays where it hangs.
void TGoKernel::DropStudy() {
  Study = false;
  FreeNodes(SavedNext);
  StudyNode = SavedNext = nullptr;
}

void TGoKernel::LoadFromStream(TGoStream& stream) {
  TSGFFile file(stream);
  file.Parse();
  LoadRefusal = file.Refusal;

  // A size that is not a number makes the record unreadable; it is shown as an empty record,
  // like a text without any game tree.
  int size = 19;
  const TGoProp* sz = file.Root != nullptr ? FindProp(file.Root, {"SZ"}) : nullptr;
  const bool readable = file.Root != nullptr && (sz == nullptr || ParseDecimal(sz->Values->Text, size));
  if (!readable) {
    NewRecord(kBlack);
    return;
  }

  ClearTree();
  Root = Current = file.TakeRoot();
  if (sz == nullptr)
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
