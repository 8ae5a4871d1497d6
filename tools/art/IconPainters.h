#pragma once

class QPainter;

// The painters of the tool-bar, menu and tree images, each on the 16-unit grid.
namespace IconPainters {

// Navigation and lists (NavIcons.cpp)
void BackList(QPainter& p, int scale);
void PrevGos(QPainter& p, int scale);
void NextGos(QPainter& p, int scale);
void Restudy(QPainter& p, int scale);
void GoToHead(QPainter& p, int scale);
void FastRewind(QPainter& p, int scale);
void GoToPrev(QPainter& p, int scale);
void GoToNext(QPainter& p, int scale);
void FastForward(QPainter& p, int scale);
void GoToTail(QPainter& p, int scale);
void GoToParent(QPainter& p, int scale);
void GoToNextBranch(QPainter& p, int scale);
void GoToPrevBranch(QPainter& p, int scale);
void GosInfo(QPainter& p, int scale);
void TestAnswer(QPainter& p, int scale);

// Board editing and the rest (EditIcons.cpp)
void ShowNumber(QPainter& p, int scale);
void Pass(QPainter& p, int scale);
void Open(QPainter& p, int scale);
void AddMove(QPainter& p, int scale);
void AddBlack(QPainter& p, int scale);
void AddWhite(QPainter& p, int scale);
void AddLabel(QPainter& p, int scale);
void AddMark(QPainter& p, int scale);
void AddCircle(QPainter& p, int scale);
void AddSquare(QPainter& p, int scale);
void AddTriangle(QPainter& p, int scale);
void AddEmpty(QPainter& p, int scale);
void GuessNext(QPainter& p, int scale);

// Folder tree and record list (EditIcons.cpp)
void FolderClosed(QPainter& p, int scale);
void FolderOpen(QPainter& p, int scale);
void Record(QPainter& p, int scale);

} // namespace IconPainters
