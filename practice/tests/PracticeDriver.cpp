/*
 * Builds a small fixed practice library and drives the practice parts the way a user would, for
 * tests. FillPracticeLibrary replaces whatever SysLibrary holds with folders of problem and game
 * records. Once Attach has been given the parts, TPracticeDriver turns SGF point names into image
 * pixels and sends mouse events there. It reads back board colours, the shown move, the comment
 * box and the selected row's result. Attach hooks the pause observer and the sound callback so
 * that pauses, sounds and pictures are logged. Detach unhooks them before the parts go away, and
 * Open clears the logs once a record is open.
 */
#include "PracticeDriver.h"

#include "BoardImage.h"
#include "Pause.h"
#include "SysLibrary.h"
#include "TestLibrary.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

void FillPracticeLibrary() {
  // Deleting the chain from First empties the library, so a fixture starts on these records only.
  SysLibrary.DeleteChain(SysLibrary.First);
  TGosItem* top = SysLibrary.AddItem(nullptr, kGosFolder, Gbk(QStringLiteral("练习")));
  TGosItem* life = SysLibrary.AddItem(top, kGosFolder, Gbk(QStringLiteral("死活")));
  // The computer answers W[dc]; after the correct end it goes back and defends with W[cd].
  AddRecord(life, QStringLiteral("两种应法"), kGosProblem,
            "(;SZ[9]AB[ee]AW[ff];B[cc](;W[dc];B[cd]KEY[])(;W[cd];B[dc]KEY[]))");
  // B[dd] is a wrong move the record knows, refuted by W[dc].
  AddRecord(life, QStringLiteral("错着在谱"), kGosProblem,
            "(;SZ[9]AB[ee]AW[ff](;B[cc];W[dc];B[cd]KEY[])(;B[dd];W[dc]))");
  // The computer's first answer itself ends a correct line; its second defence follows.
  AddRecord(life, QStringLiteral("应着即终"), kGosProblem,
            "(;SZ[9]AB[ee]AW[ff];B[cc](;W[dc]KEY[])(;W[cd];B[dc]KEY[]))");
  AddRecord(life, QStringLiteral("带评语"), kGosProblem, "(;SZ[9]AB[ee]AW[ff];B[cc];W[dc];B[cd]C[Well done]KEY[])");
  AddRecord(life, QStringLiteral("白先"), kGosProblem, "(;SZ[9]AB[ee]AW[ff];W[cc];B[dc];W[cd]KEY[])");
  AddRecord(life, QStringLiteral("点目"), kGosProblem, "(;SZ[9]MTP[]AB[cc]AW[dd];TR[dc][cd][ed][de])");
  // Black at aa would have no liberty: not a point one can mark with a black stone.
  AddRecord(life, QStringLiteral("点子"), kGosProblem, "(;SZ[9]MTP[]AW[ba][ab];AB[bb][cc])");
  // White moves twice in a row: after the computer's answer the user plays white.
  AddRecord(life, QStringLiteral("连下"), kGosProblem, "(;SZ[9]AB[ee]AW[ff];B[cc];W[dc];W[cd]KEY[])");
  // A wrong line that begins with the opponent's move.
  AddRecord(life, QStringLiteral("白子在谱"), kGosProblem, "(;SZ[9]AB[ee]AW[ff](;B[cc];W[dc];B[cd]KEY[])(;W[cd]))");

  TGosItem* games = SysLibrary.AddItem(top, kGosFolder, Gbk(QStringLiteral("对局")));
  AddRecord(games, QStringLiteral("分支对局"), kGosGame,
            "(;SZ[9];B[ee]N[opening];W[cc];B[gg](;W[cg];B[gc])(;W[gc];B[cg]))");
  AddRecord(games, QStringLiteral("带脱先"), kGosGame, "(;SZ[9];B[ee];W[];B[cc])");
  AddRecord(games, QStringLiteral("无着"), kGosGame, "(;SZ[9]AB[ee])");
  AddRecord(games, QStringLiteral("长对局"), kGosGame, "(;SZ[9];B[aa];W[ba];B[ca];W[da];B[ea];W[fa];B[ga];W[ha])");
  // The start position is laid out over two nodes: the record starts after the root.
  AddRecord(games, QStringLiteral("摆子对局"), kGosGame, "(;SZ[9]AB[ee];AW[cc];B[gg];W[cg];B[gc])");

  // One plain problem shared by the 测试 and 尾随 folders: B[cc], the answer W[dc], then B[cd] ends it
  // correctly.
  const char* plain = "(;SZ[9]AB[ee]AW[ff];B[cc];W[dc];B[cd]KEY[])";
  TGosItem* test = SysLibrary.AddItem(top, kGosFolder, Gbk(QStringLiteral("测试")));
  // In 测试 the game record sits at row 1 between problems, so a test round has a non-problem row to
  // pass over.
  AddRecord(test, QStringLiteral("甲"), kGosProblem, plain);
  AddRecord(test, QStringLiteral("乙"), kGosGame, "(;SZ[9];B[ee];W[cc])");
  AddRecord(test, QStringLiteral("丙"), kGosProblem, plain);
  AddRecord(test, QStringLiteral("丁"), kGosProblem, plain);
  TGosItem* tail = SysLibrary.AddItem(top, kGosFolder, Gbk(QStringLiteral("尾随")));
  AddRecord(tail, QStringLiteral("子"), kGosProblem, plain);
  AddRecord(tail, QStringLiteral("丑"), kGosGame, "(;SZ[9];B[ee])");
  AddRecord(tail, QStringLiteral("寅"), kGosGame, "(;SZ[9];B[cc])");
}

void TPracticeDriver::Attach(TPracticeParts& parts) {
  P = &parts;
  // The observer logs every pause length; at a 1000 ms pause it also samples the picture, checking
  // success before failure, and logs "none" when neither covers the middle.
  SetPauseObserver([this](int ms) {
    Pauses.push_back(ms);
    if (ms == 1000)
      Pictures.push_back(PictureShown(QStringLiteral("success"))   ? QStringLiteral("success")
                         : PictureShown(QStringLiteral("failure")) ? QStringLiteral("failure")
                                                                    : QStringLiteral("none"));
    // DuringPause runs only after this pause and its picture are logged, so a hook already sees
    // its own pause in Pauses.
    if (DuringPause)
      DuringPause(ms);
  });
  P->Practice->OnSound = [this](const QString& name) { Sounds.push_back(name); };
}

void TPracticeDriver::Detach() {
  // Clearing the observer stops a lambda that captured this from being called after the driver
  // goes; OnSound is cleared only while the parts still exist.
  SetPauseObserver({});
  if (P != nullptr && P->Practice != nullptr)
    P->Practice->OnSound = nullptr;
}

QTreeWidgetItem* TPracticeDriver::Folder(const QString& text) const {
  // The iterator walks the whole folder tree in order and returns the first item whose column 0
  // matches, so with duplicate names the earlier node wins.
  for (QTreeWidgetItemIterator it(P->TreeView); *it != nullptr; ++it)
    if ((*it)->text(0) == text)
      return *it;
  return nullptr;
}

void TPracticeDriver::Open(const QString& folder, int row) {
  // An empty folder name leaves the current folder selection as it is.
  if (!folder.isEmpty())
    P->TreeView->setCurrentItem(Folder(folder));
  P->Browser->SelectRow(row);
  P->Browser->ListViewDblClick();
  // The logs are cleared after the double click, so they hold only what follows the opening.
  Pauses.clear();
  Sounds.clear();
  Pictures.clear();
}

QPoint TPracticeDriver::Pixel(std::string_view point) const {
  const TGoBoard& b = *P->GoBoard;
  const TGoPos pos = StrToPos(point);
  // Board positions are in device pixels while QTest takes widget coordinates; for example, ratio
  // 2, BoardLeft 20 and PointX 100 give x = 60.
  const double ratio = b.DevicePixelRatio;
  return QPoint(static_cast<int>((b.BoardLeft + b.PointX(PosCol(pos))) / ratio),
                static_cast<int>((b.BoardTop + b.PointY(PosRow(pos))) / ratio));
}

void TPracticeDriver::Click(std::string_view point, Qt::MouseButton button) {
  // Releasing the lock first stands for a user who waited; ClickNow skips it and meets whatever
  // lock holds.
  P->Practice->ReleaseInputLock();
  ClickNow(point, button);
}

void TPracticeDriver::ClickNow(std::string_view point, Qt::MouseButton button) {
  QTest::mouseClick(P->Image, button, {}, Pixel(point));
}

int TPracticeDriver::CursorOver(std::string_view point) {
  MoveMouse(Pixel(point));
  // sendEvent delivers the move synchronously, so the cursor number read here already reflects it.
  return P->Practice->CursorNumber();
}

void TPracticeDriver::MoveMouse(QPoint pixel) {
  // QTest moves the mouse by moving the cursor, which the offscreen platform does not report.
  QMouseEvent move(QEvent::MouseMove, pixel, P->Image->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(P->Image, &move);
}

std::uint8_t TPracticeDriver::ColourAt(std::string_view point) const {
  const TGoPos pos = StrToPos(point);
  // Reads the kernel's cell state, not what the image draws.
  return Kernel().GetCell(PosCol(pos), PosRow(pos)).Colour;
}

std::string TPracticeDriver::CurrentMove() const {
  return PosToStr(MovePos(Kernel().Current));
}

QString TPracticeDriver::Memo() const {
  return P->Memo->toPlainText();
}

QString TPracticeDriver::RowResult() const {
  const int row = P->Browser->SelectedRow();
  // Column 2 of the selected top-level row; when nothing is selected the row is -1 and the text is
  // "(no row)".
  return row >= 0 ? P->ListView->topLevelItem(row)->text(2) : QStringLiteral("(no row)");
}

bool TPracticeDriver::PictureShown(const QString& name) const {
  // Any name other than "success" checks the failure picture.
  const QImage& picture = name == u"success" ? P->SuccessPicture : P->FailurePicture;
  const QImage& canvas = P->Image->Canvas;
  // Treats the picture as centred on the image: with an image 600 wide and a picture 200 wide, x
  // starts at 200.
  const QPoint origin((P->Image->width() - picture.width()) / 2, (P->Image->height() - picture.height()) / 2);
  int opaque = 0, same = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      // Only fully opaque pixels count, since partly transparent ones blend with the board
      // underneath.
      if (qAlpha(p) != 255)
        continue;
      ++opaque;
      const QPoint at = origin + QPoint(x, y);
      // Compares RGB only and ignores alpha; a pixel that falls outside the canvas counts as
      // different.
      if (canvas.valid(at) && (canvas.pixel(at) & 0xFFFFFF) == (p & 0xFFFFFF))
        ++same;
    }
  // At least 95% of the opaque pixels must match: with 400 opaque, 380 must be the same. A picture
  // with no opaque pixel is never reported as shown.
  return opaque > 0 && same * 100 >= opaque * 95;
}
