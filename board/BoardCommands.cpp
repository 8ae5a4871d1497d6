// Board commands: image pixels turned into moves, setup edits, mark edits and followed moves.
#include "GoBoard.h"
#include "ResourceWave.h"

bool TGoBoard::PlayAt(double x, double y) {
  TGoPos pos = kNoPos;
  if (!PointAtImage(x, y, pos) || !Kernel->PlayMove(pos))
    return false;
  PlayResWave(u"move");
  return true;
}

bool TGoBoard::EditStoneAt(double x, double y, int tool) {
  TGoPos pos = kNoPos;
  if (!PointAtImage(x, y, pos))
    return false;
  if (Kernel->EditStone(pos, tool))
    Redraw();
  return true;
}

bool TGoBoard::EditMarkAt(double x, double y, int kind) {
  TGoPos pos = kNoPos;
  if (!PointAtImage(x, y, pos))
    return false;
  if (Kernel->EditMark(pos, kind))
    Redraw();
  return true;
}

bool TGoBoard::FollowMoveAt(double x, double y) {
  TGoPos pos = kNoPos;
  if (!PointAtImage(x, y, pos) || Kernel->GetCell(PosCol(pos), PosRow(pos)).Colour != kEmpty)
    return false;
  return Kernel->FollowMove(pos);
}

void TGoBoard::SetRemindNextMove(bool value) {
  RemindMove = value;
  RemindBranch = value;
}
