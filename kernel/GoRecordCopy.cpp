// Keeping what study mode added, and the record as it is saved.
#include "GoKernel.h"
#include "GoTreeCopy.h"

void TGoKernel::KeepStudyLine() {
  if (!Study || StudyNode->Next == nullptr)
    return;
  // The set-aside alternatives are put back for a moment, so that the line is grafted among
  // them; the study line itself stays where it hangs.
  TGoNode* line = StudyNode->Next;
  StudyNode->Next = SavedNext;
  GraftLine(StudyNode, line);
  SavedNext = StudyNode->Next;
  StudyNode->Next = line;
}

TGoNode* TGoKernel::CopyRecord() {
  if (!Study)
    return CopyNodes(Root, nullptr, false);
  TGoNode* line = StudyNode->Next;
  StudyNode->Next = SavedNext;
  TGoNode* copy = CopyNodes(Root, nullptr, false);
  StudyNode->Next = line;
  return copy;
}
