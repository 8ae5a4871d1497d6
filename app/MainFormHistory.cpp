// The learner's history in the window: opening the store, the statistics page (View menu) and
// the CSV export (File menu).
#include "MainForm.h"

#include "HistoryStore.h"
#include "MessageBox.h"
#include "StatsForm.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// The title of every message box in this file.
const QString kCaption = QStringLiteral("Tovik");

}  // namespace

// Adds the export command to the File menu and the statistics command to the View menu, under a
// separator. It needs File_Exit to be in the menu already.
void TMainForm::BuildHistoryMenus(QMenu* file, QMenu* view) {
  File_ExportHistory = new QAction(QStringLiteral("导出学习记录…"), this);
  File_ExportHistory->setObjectName(QStringLiteral("File_ExportHistory"));
  // Before the separator that sets Exit apart.
  const QList<QAction*> actions = file->actions();
  const qsizetype exit = actions.indexOf(File_Exit);
  // With [Open, Import, separator, Exit], Exit's index is 3, so the export goes before the
  // separator: [Open, Import, Export, separator, Exit]. If Exit is first, the export goes right
  // before Exit.
  file->insertAction(exit > 0 ? actions[exit - 1] : File_Exit, File_ExportHistory);
  view->addSeparator();
  View_Stats = view->addAction(QStringLiteral("学习统计"));
  View_Stats->setObjectName(QStringLiteral("View_Stats"));
  connect(File_ExportHistory, &QAction::triggered, this, [this] { File_ExportHistoryClick(); });
  connect(View_Stats, &QAction::triggered, this, [this] { View_StatsClick(); });
}

void TMainForm::OpenHistory() {
  // The store is always made, but it reaches the attempt logic and the browser only when enabled.
  History = std::make_unique<THistoryStore>(FHistoryPath);
  if (History->Enabled()) {
    Practice->Attempt.SetHistory(History.get());
    Browser->SetHistory(History.get());
  }
  // The history commands are usable only with a working store.
  File_ExportHistory->setEnabled(History->Enabled());
  View_Stats->setEnabled(History->Enabled());
  const QString notice = History->TakeNotice();
  if (!notice.isEmpty())
    ShowMessage(this, {notice, kCaption, QMessageBox::Warning, QMessageBox::Ok});
}

// The page is made on first use and refreshed on each later use, then brought to the front.
void TMainForm::View_StatsClick() {
  if (History == nullptr || !History->Enabled())
    return;
  if (StatsForm == nullptr) {
    StatsForm = new TStatsForm(*History, this);
    StatsForm->OnOpenProblem = [this](const QString& key) {
      // A problem opens only while its library is loaded in the browser.
      if (!Browser->OpenProblem(key))
        ShowMessage(this, {QStringLiteral("这道题所在的棋库没有打开，无法练习。"), kCaption, QMessageBox::Information,
                           QMessageBox::Ok});
    };
  } else {
    StatsForm->Refresh();
  }
  StatsForm->show();
  StatsForm->raise();
}

void TMainForm::File_ExportHistoryClick() {
  if (History == nullptr || !History->Enabled())
    return;
  const QString start = QDir(QDir::homePath()).filePath(QStringLiteral("学习记录.csv"));
  // An empty path, from the dialog's cancel or the test hook, ends the export silently.
  const QString path = ExportPath ? ExportPath(start)
                                  : QFileDialog::getSaveFileName(this, QStringLiteral("导出学习记录"), start,
                                                                 QStringLiteral("CSV 文件 (*.csv)"));
  if (path.isEmpty())
    return;
  QString error;
  if (History->ExportCsv(path, error))
    ShowMessage(this, {QStringLiteral("学习记录已导出到 %1").arg(QDir::toNativeSeparators(path)), kCaption,
                       QMessageBox::NoIcon, QMessageBox::Ok});
  else
    ShowMessage(this, {QStringLiteral("无法导出学习记录：%1").arg(error), kCaption, QMessageBox::Warning,
                       QMessageBox::Ok});
}
