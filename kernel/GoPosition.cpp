// The shown position: stones, captures and the suicide test.
#include "GoKernel.h"

#include <cstring>

namespace {

// Neighbour order matters for which group a scan reports last: column - 1, column + 1,
// row - 1, row + 1.
constexpr int kDCol[4] = {-1, 1, 0, 0};
constexpr int kDRow[4] = {0, 0, -1, 1};

}  // namespace

// The turn goes to white only when FirstColour is white; any other value gives black.
void TGoKernel::ResetPosition() {
  for (auto& column : Board)
    for (TGoCell& cell : column)
      cell = TGoCell{};
  ToPlay = FirstColour == kWhite ? kWhite : kBlack;
  MoveNo = 1;
  NextLabel = LabelStart;
}

bool TGoKernel::OnBoard(TGoPos pos) const {
  return pos != kNoPos && PosCol(pos) < Size && PosRow(pos) < Size;
}

TGoCell TGoKernel::GetCell(int col, int row) const {
  if (!InSize(col, row))
    return {};
  return Board[col][row];
}

std::string TGoKernel::GetLabel(int col, int row) const {
  if (!InSize(col, row))
    return {};
  return Labels[col][row];
}

void TGoKernel::SwitchSide(std::uint8_t colour) {
  ToPlay = colour == kWhite ? kBlack : kWhite;
}

void TGoKernel::PlaceStone(TGoPos pos, std::uint8_t colour, bool isMove) {
  const bool stoneMove = isMove && (colour == kBlack || colour == kWhite);
  if (!OnBoard(pos)) {
    // An off-board point for a black or white move counts as a pass: the number still advances and
    // the turn still switches. Setup stones off the board do nothing.
    if (stoneMove) {  // a pass
      MoveNo = NextNumber(MoveNo);
      SwitchSide(colour);
    }
    return;
  }
  TGoCell& cell = Board[PosCol(pos)][PosRow(pos)];
  cell.Colour = colour;
  if (stoneMove) {
    cell.Number = MoveNo;
    MoveNo = NextNumber(MoveNo);
    SwitchSide(colour);
    // SwitchSide has just made ToPlay the opponent, so this removes the opponent's groups left
    // without liberties. The mover's own group is not checked here.
    CaptureAround(pos, ToPlay);
  } else {
    cell.Number = 0;
  }
}

std::uint8_t TGoKernel::ScanMark(int col, int row) const {
  if (col < 0 || row < 0 || col >= kMaxSize || row >= kMaxSize)
    return 0;
  const std::uint32_t s = FScanStamp[col][row];
  // Stamps are read relative to the current generation. Values from older scans lie below it and
  // read as 0.
  if (s == FScanGeneration + 1)
    return 1;
  if (s == FScanGeneration + 2)
    return 2;
  return 0;
}

void TGoKernel::ScanGroup(int col, int row) {
  if (!InSize(col, row))
    return;
  const std::uint8_t colour = Board[col][row].Colour;
  if (colour != kBlack && colour != kWhite)
    return;
  // A new generation clears the previous marks without touching 361 cells.
  FScanGeneration += 4;
  // After 2^30 scans the generation wraps, for example 0xFFFFFFFC + 4 gives 0. Old stamps could
  // then equal the new values, so every stamp is cleared and counting restarts at 4.
  if (FScanGeneration == 0) {
    std::memset(FScanStamp, 0, sizeof FScanStamp);
    FScanGeneration = 4;
  }
  const std::uint32_t stone = FScanGeneration + 1;
  const std::uint32_t liberty = FScanGeneration + 2;
  FScanStones = 0;
  FScanLiberties = 0;

  // FScanList collects the group's stones; those before next have had their neighbours looked at.
  FScanStamp[col][row] = stone;
  FScanList[FScanStones++] = MakePos(col, row);
  // The list grows while it is read, giving a breadth-first walk. Each stone is stamped before it
  // is queued, so it is queued once and the list never exceeds the board's cells.
  for (int next = 0; next < FScanStones; ++next) {
    const TGoPos p = FScanList[next];
    for (int d = 0; d < 4; ++d) {
      const int c = PosCol(p) + kDCol[d];
      const int r = PosRow(p) + kDRow[d];
      if (!InSize(c, r))
        continue;
      std::uint32_t& stamp = FScanStamp[c][r];
      const std::uint8_t there = Board[c][r].Colour;
      if (there == colour) {
        if (stamp != stone) {
          stamp = stone;
          FScanList[FScanStones++] = MakePos(c, r);
        }
      } else if (there != kBlack && there != kWhite) {
        // A point touching several stones of the group counts as one liberty.
        if (stamp != liberty) {
          stamp = liberty;
          ++FScanLiberties;
        }
      }
    }
  }
}

bool TGoKernel::CaptureAround(TGoPos pos, std::uint8_t colour) {
  if (!OnBoard(pos))
    return false;
  int captured = 0;
  for (int d = 0; d < 4; ++d) {
    const int c = PosCol(pos) + kDCol[d];
    const int r = PosRow(pos) + kDRow[d];
    if (!InSize(c, r) || Board[c][r].Colour != colour)
      continue;
    ScanGroup(c, r);
    if (FScanLiberties > 0)
      continue;
    for (int i = 0; i < FScanStones; ++i)
      Board[PosCol(FScanList[i])][PosRow(FScanList[i])] = TGoCell{};
    captured += FScanStones;
  }
  return captured > 0;
}

bool TGoKernel::IsSuicide(TGoPos pos, std::uint8_t colour) {
  if (!OnBoard(pos))
    return false;
  const int col = PosCol(pos);
  const int row = PosRow(pos);
  // An occupied point is never suicide.
  bool result = Board[col][row].Colour == kEmpty;
  for (int d = 0; d < 4 && result; ++d) {
    const int c = col + kDCol[d];
    const int r = row + kDRow[d];
    if (!InSize(c, r))
      continue;
    const std::uint8_t there = Board[c][r].Colour;
    if (there != kBlack && there != kWhite) {
      result = false;
    } else {
      ScanGroup(c, r);
      // pos is empty and adjacent, so a one-liberty group's only liberty is pos. Joining an own
      // group with one liberty leaves it none. An opponent group with one liberty would be
      // captured, so it only keeps the result true when it has two or more.
      result = there == colour ? FScanLiberties == 1 : FScanLiberties > 1;
    }
  }
  return result;
}
