// Next-move hints of a game record and answer hints of a problem.
#include "BoardColours.h"
#include "GoBoard.h"

#include <QPainter>

void TGoBoard::DrawNextMoveHints() {
  TGoNode* n = Kernel->Current->Next;
  if (n == nullptr)
    return;
  char16_t letter = u'A';
  // Only hints actually drawn take a letter; a pass or a point outside the view takes none.
  auto hint = [&](TGoPos pos, bool letters) {
    if (!Kernel->OnBoard(pos) || !Shows(PosCol(pos), PosRow(pos)))
      return;
    const int x = PointX(PosCol(pos)), y = PointY(PosRow(pos));
    if (Kernel->GetCell(PosCol(pos), PosRow(pos)).Colour == kEmpty)
      ClearPoint(x, y);
    if (letters) {
      DrawCenterText(x, y, QString(QChar(letter)), kBlueColour);
      ++letter;
    } else {
      DrawHintSquare(x, y, kBlueColour);
    }
  };
  if (IsNode(n)) {
    if (RemindMove)
      hint(MovePos(n), false);
  } else if (RemindBranch) {
    for (TGoNode* b = n; b != nullptr; b = b->Next)
      hint(MovePos(FirstChildNode(b)), true);
  }
}

void TGoBoard::DrawAnswerHints() {
  TGoNode* root = Kernel->Root;
  if (FindProp(root, {"MTP"}) != nullptr) {
    // A point-marking problem: the answer points not yet marked on the root.
    const TGoProp* p = AnswerProp(root);
    if (p == nullptr)
      return;
    for (const TGoValue* v = p->Values; v != nullptr; v = v->Next) {
      const TGoPos pos = StrToPos(v->Text);
      if (!FindPropValue(root, p->Name, v->Text, false) && Kernel->OnBoard(pos))
        DrawAnswerHint(pos, kLimeColour);
    }
    return;
  }
  TGoNode* n = Kernel->Current->Next;
  if (n == nullptr)
    return;
  // Lime where a correct ending lies down the variation, red where none does.
  auto hint = [&](TGoNode* m) {
    const TGoPos pos = MovePos(m);
    if (!Kernel->OnBoard(pos))
      return;
    bool open = false;
    DrawAnswerHint(pos, Kernel->CountKeyLeaves(m, open) <= 0 ? kRedColour : kLimeColour);
  };
  if (IsNode(n)) {
    hint(n);
  } else {
    for (TGoNode* b = n; b != nullptr; b = b->Next)
      hint(FirstChildNode(b));
  }
}

void TGoBoard::DrawAnswerHint(TGoPos pos, QColor colour) {
  const int col = PosCol(pos), row = PosRow(pos);
  if (!Shows(col, row))
    return;
  const int x = PointX(col), y = PointY(row);
  if (Kernel->GetCell(col, row).Colour == kEmpty)
    ClearPoint(x, y);
  DrawHintSquare(x, y, colour);
}
