// The teachers' tools of the window: the open record saved as SGF (with what study mode added),
// a move of the study line marked as a correct answer's end, and the selected folder printed as
// a worksheet.
#include "MainForm.h"

#include "MessageBox.h"
#include "SgfSave.h"
#include "TextDecoder.h"
#include "Worksheet.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

namespace {

// The action is created with the menu as its QObject parent, which owns and deletes it. Adding it
// to the menu is left to the caller.
QAction* NewItem(QObject* parent, const char* name, const QString& caption) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

void TMainForm::BuildTeacherMenus(QMenu* file) {
  File_SaveSgf = NewItem(file, "File_SaveSgf", QStringLiteral("另存为SGF…"));
  File_ExportSheet = NewItem(file, "File_ExportSheet", QStringLiteral("导出练习纸…"));
  // Before the separator that sets 退出程序 apart.
  const QList<QAction*> items = file->actions();
  // If the actions are [Open, separator, Exit], exit is 2 and before is the separator, giving
  // [Open, SaveSgf, ExportSheet, separator, Exit]. If Exit is first or missing (index 0 or -1),
  // the items go before File_Exit itself.
  const qsizetype exit = items.indexOf(File_Exit);
  QAction* before = exit > 0 ? items[exit - 1] : File_Exit;
  file->insertAction(before, File_SaveSgf);
  file->insertAction(before, File_ExportSheet);
  Edit_MarkKey = NewItem(Menu_Edit, "Edit_MarkKey", QStringLiteral("标为正解"));
  Edit_MarkKey->setCheckable(true);
  Menu_Edit->addSeparator();
  Menu_Edit->addAction(Edit_MarkKey);

  // Both items are enabled again on each opening: saving needs a record on the board, and
  // exporting needs at least one row in the list.
  connect(file, &QMenu::aboutToShow, this, [this] {
    File_SaveSgf->setEnabled(Practice->BoardPageShown());
    File_ExportSheet->setEnabled(Browser->RowCount() > 0);
  });
  // The key mark applies only to a move in study mode that is not the study's start and has a
  // stone colour. It shows ticked when that node already has a KEY property.
  connect(Menu_Edit, &QMenu::aboutToShow, this, [this] {
    const TGoKernel& k = *GoBoard->Kernel;
    const bool onStudyMove = Practice->BoardPageShown() && k.Study && k.Current != k.StudyStart() &&
                             MoveColour(k.Current) != kEmpty;
    Edit_MarkKey->setEnabled(onStudyMove);
    Edit_MarkKey->setChecked(onStudyMove && FindProp(k.Current, {"KEY"}) != nullptr);
  });
  connect(File_SaveSgf, &QAction::triggered, this, [this] { File_SaveSgfClick(); });
  connect(File_ExportSheet, &QAction::triggered, this, [this] { File_ExportSheetClick(); });
  connect(Edit_MarkKey, &QAction::triggered, this, [this] { Edit_MarkKeyClick(); });
}

namespace {

// When the AskSavePath hook is set, it replaces the file dialog and the filter is not used. An
// empty result means cancel to the callers.
QString AskPath(TMainForm* form, const QString& caption, const QString& suggested, const QString& filter) {
  if (form->AskSavePath)
    return form->AskSavePath(caption, suggested);
  return QFileDialog::getSaveFileName(form, caption, suggested, filter);
}

}  // namespace

// The suggested name is the record's GBK name decoded, with .sgf added.
void TMainForm::File_SaveSgfClick() {
  if (!Practice->BoardPageShown() || Practice->CurrentGos == nullptr)
    return;
  const QString path = AskPath(this, QStringLiteral("另存为SGF"), GbkText(Practice->CurrentGos->Name) + QStringLiteral(".sgf"),
                               QStringLiteral("SGF 棋谱 (*.sgf)"));
  if (path.isEmpty())
    return;
  TGoKernel& k = *GoBoard->Kernel;
  // What was studied is kept in the record, so a later line (a wrong try) is saved beside it.
  k.KeepStudyLine();
  QString error;
  if (!SaveRecordAsSgf(k, path, error))
    ShowMessage(this, {QStringLiteral("无法保存 %1：%2").arg(path, error), QStringLiteral("Tovik"), QMessageBox::Warning,
                       QMessageBox::Ok});
}

// The same conditions as the menu check are repeated before the node is changed. An existing KEY
// is passed to SetPropText, or an empty KEY is added, and the record is then refreshed.
void TMainForm::Edit_MarkKeyClick() {
  TGoKernel& k = *GoBoard->Kernel;
  if (!Practice->BoardPageShown() || !k.Study || k.Current == k.StudyStart() || MoveColour(k.Current) == kEmpty)
    return;
  if (FindProp(k.Current, {"KEY"}) != nullptr)
    SetPropText(k.Current, "KEY", "", false);
  else
    AddProp(k.Current, "KEY", "");
  Practice->RefreshGos(true);
}

// Every row of the current list is gathered and handed to ListProblems. When it finds no problems,
// the user is told before any path is asked.
void TMainForm::File_ExportSheetClick() {
  std::vector<const TGosItem*> records;
  for (int row = 0; row < Browser->RowCount(); ++row)
    records.push_back(Browser->RowItem(row));
  const std::vector<TSheetProblem> problems = ListProblems(records);
  if (problems.empty()) {
    ShowMessage(this, {QStringLiteral("所选文件夹中没有习题。"), QStringLiteral("Tovik"), QMessageBox::Information,
                       QMessageBox::Ok});
    return;
  }
  TSheetOptions options;
  // A folder without a title gives the default title 练习, which also forms the suggested file name.
  options.Title = Browser->FolderTitle().value_or(QStringLiteral("练习"));
  const QString path = AskPath(this, QStringLiteral("导出练习纸"), options.Title + QStringLiteral(".pdf"),
                               QStringLiteral("PDF 文件 (*.pdf)"));
  if (path.isEmpty())
    return;
  QString error;
  if (!WriteWorksheet(path, problems, options, error))
    ShowMessage(this, {QStringLiteral("无法保存 %1：%2").arg(path, error), QStringLiteral("Tovik"), QMessageBox::Warning,
                       QMessageBox::Ok});
}
