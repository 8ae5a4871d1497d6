// Board commands on a point: moves, setup edits, mark edits and followed moves.
#include "GoBoard.h"

bool TGoBoard::PlayAt(TGoPos pos) {
  return Kernel->PlayMove(pos);
}

bool TGoBoard::EditStoneAt(TGoPos pos, int tool) {
  return Kernel->EditStone(pos, tool);
}

bool TGoBoard::EditMarkAt(TGoPos pos, int kind) {
  return Kernel->EditMark(pos, kind);
}

bool TGoBoard::FollowMoveAt(TGoPos pos) {
  return Kernel->OnBoard(pos) && Kernel->GetCell(PosCol(pos), PosRow(pos)).Colour == kEmpty && Kernel->FollowMove(pos);
}

void TGoBoard::SetRemindNextMove(bool value) {
  RemindMove = value;
  RemindBranch = value;
}
