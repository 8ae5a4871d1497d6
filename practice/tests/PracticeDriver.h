#pragma once

// Presses and readings for tests of the practice logic, on the practice parts of the main window
// or of a test's stage. Presses go through the board image's mouse path at the pixel of a point;
// pauses, sounds and result pictures are recorded.

#include "PracticeParts.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

//Fill SysLibrary with 练习 / 死活 (problems), 对局 (game records), 测试 (a round with a game
//record inside) and 尾随 (a problem followed by game records only).
void FillPracticeLibrary();

class TPracticeDriver {
public:
  //Record the pauses, sounds and pictures of parts from now on.
  void Attach(TPracticeParts& parts);
  //Stop recording.
  void Detach();

  //Open a row of a folder (the selected one when empty) as a double click does; forget the
  //pauses, sounds and pictures so far.
  void Open(const QString& folder, int row);
  //The folder node with this text; nil when there is none.
  QTreeWidgetItem* Folder(const QString& text) const;
  //The image pixel of a point given in SGF letters ("cc").
  QPoint Pixel(std::string_view point) const;
  //A press on a point after the user has waited out the input lock.
  void Click(std::string_view point, Qt::MouseButton button = Qt::LeftButton);
  //A press on a point at once: it meets whatever lock holds.
  void ClickNow(std::string_view point, Qt::MouseButton button = Qt::LeftButton);
  //Moving the mouse over a point; the cursor number it leaves.
  int CursorOver(std::string_view point);
  void MoveMouse(QPoint pixel);

  TGoKernel& Kernel() const { return *P->GoBoard->Kernel; }
  TPractice& Practice() const { return *P->Practice; }
  std::uint8_t ColourAt(std::string_view point) const;
  //The move of the shown node in SGF letters, "" for none or a pass.
  std::string CurrentMove() const;
  QString Memo() const;
  //The result cell of the selected list row.
  QString RowResult() const;
  //Whether the result picture of that name covers the middle of the board right now.
  bool PictureShown(const QString& name) const;

  std::vector<int> Pauses;
  std::vector<QString> Sounds;
  std::vector<QString> Pictures;  // the picture seen at each one-second pause
  std::function<void(int)> DuringPause;  // run inside each pause, after it has been recorded

private:
  TPracticeParts* P = nullptr;
};
