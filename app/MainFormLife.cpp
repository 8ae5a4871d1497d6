// Start-up, settings, resizing and shut-down of the main window.
#include "MainForm.h"

#include "AppCursors.h"
#include "FormStyle.h"
#include "BoardImage.h"
#include "MessageBox.h"
#include "ResourceName.h"
#include "ScreenFit.h"
#include "SysLibrary.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>

namespace {

// A settings value outside sensible bounds gives the designed value instead.
int Bounded(int value, int low, int high, int designed) {
  return value >= low && value <= high ? value : designed;
}

constexpr int kFarAway = 1 << 30;  // no window edge is ever here

// Colours are stored with blue in the high byte, as the settings file has always done.
int StoredColour(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QColor ColourOf(int stored) {
  return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

}  // namespace

void TMainForm::FormCreate() {
  AssembleParts(this);
  Practice->CurrentGos = nullptr;
  Browser->AddRoots();
  LoadBuiltInLibrary();
  Browser->AddDirNodes(Browser->UserRoot(), SysLibrary.First);
  TreeView->setCurrentItem(Browser->UserRoot());
  Browser->UserRoot()->setExpanded(true);
  OpenLibraryFiles();
  OpenHistory();
  IniFile = std::make_unique<TIniFile>(FSettingsPath.toStdString());
  if (IniFile->Existed()) {
    LoadSettings();
  } else {
    resize(kDesignWidth, kDesignHeight);
    CentreOnScreen();
  }
  FitOnScreen();
  RegisterCursors();
  if (!IniFile->CanUpdate())
    ShowMessage(this, {QStringLiteral("无法写入设置文件 %1，本次运行改动的设置不会保存。")
                           .arg(QDir::toNativeSeparators(FSettingsPath)),
                       QStringLiteral("Tovik"), QMessageBox::Warning, QMessageBox::Ok});
}

void TMainForm::CentreOnScreen() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::FitOnScreen() {
  if (isMaximized() || isFullScreen())
    return;
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas << screen->availableGeometry();
  if (areas.isEmpty())
    return;
  // The frame (title bar and borders) must fit too; it is known once the window is shown.
  const QRect frame = frameGeometry();
  const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                         frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
  const QRect fitted = FitInto(frame, BestArea(frame, areas));
  resize(fitted.marginsRemoved(margins).size());
  move(fitted.topLeft());  // a window's position is its frame's
}

void TMainForm::ApplyPanelSizes() {
  FitTree();
  FitColumn();
  FitMemo();
}

TSideWidths TMainForm::FittedSides() const {
  const bool tree = !TreeView->isHidden();
  const int space = Splitter->width() - (tree ? Splitter->handleWidth() : 0) - Splitter1->handleWidth();
  return FitSideWidths(tree ? FDirList : 0, FMemoWidth, space);
}

void TMainForm::FitTree() {
  if (TreeView->isHidden())
    return;
  const int tree = FittedSides().Tree;
  Splitter->setSizes({tree, std::max(0, Splitter->width() - Splitter->handleWidth() - tree)});
}

void TMainForm::FitColumn() {
  const int column = FittedSides().Column;
  Splitter1->setSizes({std::max(0, Splitter1->width() - Splitter1->handleWidth() - column), column});
}

void TMainForm::FitMemo() {
  // The box keeps at least its first line, the task.
  const int least = Memo->fontMetrics().lineSpacing() + 2 * Memo->frameWidth() + 8;
  const int space = Splitter->height() - Splitter2->handleWidth();
  const int memo = FitMemoHeight(FMemoHeight, space, least);
  Splitter2->setSizes({memo, std::max(0, space - memo)});
}

void TMainForm::KeepPanelSizes() {
  // Only the user's own drag changes a remembered size: a size Qt gives a pane that it has not
  // laid out yet, or one squeezed by a small window, is never saved over it.
  connect(Splitter, &QSplitter::splitterMoved, this, [this] { FDirList = Splitter->sizes().value(0, FDirList); });
  connect(Splitter1, &QSplitter::splitterMoved, this, [this] { FMemoWidth = Splitter1->sizes().value(1, FMemoWidth); });
  connect(Splitter2, &QSplitter::splitterMoved, this, [this] { FMemoHeight = Splitter2->sizes().value(0, FMemoHeight); });
}

void TMainForm::LoadBuiltInLibrary() {
  if (!FLoadBuiltIn)
    return;
  const QString path = ResourcePath(u"TOQFILE", u"sysfile");
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    return;  // a build without the packed library starts with an empty one
  const QByteArray bytes = file.readAll();
  SysLibrary.LoadFromBytes(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TMainForm::OpenLibraryFiles() {
  // Kept imports come first, so that their roots keep their places from run to run.
  LoadImportedLibraries();
  OpenPaths(FLibraryFiles);
}

void TMainForm::RegisterCursors() {
  // Hot spots come with the cursor pictures, one "name x y" line each.
  QHash<QString, QPoint> hotSpots;
  QFile spots(ResourcePath(u"cursor", u"hotspots"));
  if (spots.open(QIODevice::ReadOnly)) {
    QTextStream in(&spots);
    while (!in.atEnd()) {
      const QStringList parts = in.readLine().split(u' ', Qt::SkipEmptyParts);
      if (parts.size() == 3)
        hotSpots.insert(parts[0].toLower(), QPoint(parts[1].toInt(), parts[2].toInt()));
    }
  }
  const char* names[] = {"cur_black", "cur_white", "cur_empty", "cur_label", "cur_mark",
                         "cur_circle", "cur_square", "cur_triangle", "cur_stop"};
  for (int i = 0; i < 9; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    QPixmap picture(ResourcePath(u"cursor", name));
    const QPoint spot = hotSpots.value(name, QPoint(picture.width() / 2, picture.height() / 2));
    RegisterAppCursor(i + 1, picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, spot.x(), spot.y()));
  }
}

void TMainForm::LoadSettings() {
  const TIniFile& ini = *IniFile;
  resize(Bounded(ini.ReadInteger("MainForm", "Width", 0), 320, 16384, kDesignWidth),
         Bounded(ini.ReadInteger("MainForm", "Height", 0), 240, 16384, kDesignHeight));
  // Edges far outside any desktop are no place at all: the window is centred instead.
  const int left = ini.ReadInteger("MainForm", "Left", 0);
  const int top = ini.ReadInteger("MainForm", "Top", 0);
  if (Bounded(left, -16384, 16384, kFarAway) == kFarAway || Bounded(top, -16384, 16384, kFarAway) == kFarAway)
    CentreOnScreen();
  else
    move(left, top);
  // A window placed off every screen (a monitor that is gone) comes to the nearest screen.
  FitOnScreen();
  FMemoWidth = Bounded(ini.ReadInteger("MainForm", "MemoWidth", 0), 120, 4000, kDesignMemoWidth);
  FMemoHeight = Bounded(ini.ReadInteger("MainForm", "MemoHeight", 0), 40, 4000, kDesignMemoHeight);
  FDirList = Bounded(ini.ReadInteger("MainForm", "DirList", 0), 60, 4000, kDesignDirList);
  ApplyPanelSizes();
  if (ini.ReadBool("MainForm", "WndMax", false))
    setWindowState(windowState() | Qt::WindowMaximized);

  QFont font = Memo->font();
  const std::string name = ini.ReadString("Font", "Name", "");
  if (!name.empty())
    font.setFamily(QString::fromStdString(name));
  font.setPointSize(Bounded(ini.ReadInteger("Font", "Size", 0), 4, 200, 22));
  Memo->setFont(font);
  QPalette palette = Memo->palette();
  palette.setColor(QPalette::Text, ColourOf(ini.ReadInteger("Font", "Color", 0)));
  Memo->setPalette(palette);

  TB_ShowNumber->setChecked(ini.ReadBool("GosValue", "ShowNumber", false));
  GoBoard->ShowNumber = TB_ShowNumber->isChecked();
  GoBoard->SetImageBoard(ini.ReadBool("GosValue", "ImageBoard", false));
  View_ShowImage->setChecked(GoBoard->ImageBoard);
  View_TitleGos->setChecked(ini.ReadBool("GosValue", "ShowGosTitle", false));
  TitlePanel->setVisible(View_TitleGos->isChecked());
  View_ShowCoords->setChecked(ini.ReadBool("GosValue", "ShowCoordinates", false));
  GoBoard->ShowCoordinates = View_ShowCoords->isChecked();

  Setup_NextMove->setChecked(ini.ReadBool("Setup", "RemindNextMove", false));
  GoBoard->SetRemindNextMove(Setup_NextMove->isChecked());
  Setup_AllBoard->setChecked(ini.ReadBool("Setup", "TotalBoard", false));
  Setup_BranchMN->setChecked(ini.ReadBool("Setup", "BranchResutNumber", false));
  Setup_AutoAnswer->setChecked(ini.ReadBool("Setup", "AutoAnswer", false));
  Setup_SoundRemind->setChecked(ini.ReadBool("Setup", "SoundRemind", false));
  Setup_SoundResult->setChecked(ini.ReadBool("Setup", "SoundResult", false));
  Setup_GoodToNext->setChecked(ini.ReadBool("Setup", "GoodToNext", false));
  Setup_RandomRotate->setChecked(ini.ReadBool("Random", "RandomRotate", false));
  Setup_RandomSwap->setChecked(ini.ReadBool("Random", "RandomSwap", false));
  Setup_RandomOrder->setChecked(ini.ReadBool("Random", "RandomOrder", false));

  const int d = ini.ReadInteger("GosValue", "DirPos", -1);
  const bool inRange = d >= 0 && d < Browser->NodeCount();
  QTreeWidgetItem* node = inRange ? Browser->NodeAt(d) : Browser->UserRoot();
  TreeView->setCurrentItem(node);
  node->setExpanded(true);
  if (!inRange)
    return;
  const int g = ini.ReadInteger("GosValue", "GosPos", -1);
  if (g >= 0 && g < Browser->RowCount()) {
    Browser->SelectRow(g);
    if (ini.ReadBool("View", "ShowBoard", false))
      Browser->ListViewDblClick();
  }
}

void TMainForm::SaveSettings() {
  TIniFile& ini = *IniFile;
  const bool maximised = isMaximized();
  ini.WriteBool("MainForm", "WndMax", maximised);
  if (!maximised) {
    ini.WriteInteger("MainForm", "Left", x());
    ini.WriteInteger("MainForm", "Top", y());
    ini.WriteInteger("MainForm", "Width", width());
    ini.WriteInteger("MainForm", "Height", height());
  }
  ini.WriteInteger("MainForm", "MemoWidth", FMemoWidth);
  ini.WriteInteger("MainForm", "MemoHeight", FMemoHeight);
  ini.WriteInteger("MainForm", "DirList", FDirList);
  ini.WriteBool("View", "ShowBoard", Practice->BoardPageShown());
  ini.WriteString("Font", "Name", Memo->font().family().toStdString());
  // The designed font is set in pixels, so its point size is the one the screen gives it.
  ini.WriteInteger("Font", "Size", QFontInfo(Memo->font()).pointSize());
  ini.WriteInteger("Font", "Color", StoredColour(Memo->palette().color(QPalette::Text)));
  ini.WriteBool("GosValue", "ShowNumber", TB_ShowNumber->isChecked());
  ini.WriteBool("GosValue", "ImageBoard", GoBoard->ImageBoard);
  ini.WriteBool("GosValue", "ShowGosTitle", View_TitleGos->isChecked());
  ini.WriteBool("GosValue", "ShowCoordinates", View_ShowCoords->isChecked());
  ini.WriteInteger("GosValue", "DirPos", Browser->NodePosition(TreeView->currentItem()));
  const bool wrongRoot = TreeView->currentItem() == Browser->WrongRoot();
  ini.WriteInteger("GosValue", "GosPos", wrongRoot ? -1 : Browser->SelectedRow());
  ini.WriteBool("Setup", "RemindNextMove", Setup_NextMove->isChecked());
  ini.WriteBool("Setup", "TotalBoard", Setup_AllBoard->isChecked());
  ini.WriteBool("Setup", "BranchResutNumber", Setup_BranchMN->isChecked());
  ini.WriteBool("Setup", "AutoAnswer", Setup_AutoAnswer->isChecked());
  ini.WriteBool("Setup", "SoundRemind", Setup_SoundRemind->isChecked());
  ini.WriteBool("Setup", "SoundResult", Setup_SoundResult->isChecked());
  ini.WriteBool("Setup", "GoodToNext", Setup_GoodToNext->isChecked());
  ini.WriteBool("Random", "RandomRotate", Setup_RandomRotate->isChecked());
  ini.WriteBool("Random", "RandomSwap", Setup_RandomSwap->isChecked());
  ini.WriteBool("Random", "RandomOrder", Setup_RandomOrder->isChecked());
  ini.UpdateFile();
}

bool TMainForm::FormClose() {
  return Practice->ConfirmStopTest() != QMessageBox::No;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (FormClose())
    event->accept();
  else
    event->ignore();
}

void TMainForm::FormDestroy() {
  if (FDestroyed)
    return;
  FDestroyed = true;
  SaveSettings();
  ReleaseParts();
  IniFile.reset();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // A splitter's new size is known before it lays out its panes: they are fitted to it first.
  if (event->type() == QEvent::Resize) {
    if (watched == Panel3)
      Panel3Resize();
    else if (watched == Splitter)
      ApplyPanelSizes();
    else if (watched == Splitter1)
      FitColumn();
    else if (watched == Splitter2)
      FitMemo();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::Panel3Resize() {
  QPushButton* order[] = {SB_PrevGos, SB_NextGos, SB_Back,
                          SB_Remind, SB_Renew, SB_Study};
  for (int i = 0; i < 6; ++i)
    order[i]->setGeometry(PracticeButtonRect(i, QSize(Panel2->width(), Panel3->height())));
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!FFitShown && !event->spontaneous()) {
    FFitShown = true;
    FitOnScreen();
  }
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A window manager adds its title bar after the window is shown and reports it with a move:
  // the window is fitted once more with its whole frame.
  if (!FFitFramed && isVisible() && frameGeometry().size() != size()) {
    FFitFramed = true;
    FitOnScreen();
  }
}
