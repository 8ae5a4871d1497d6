// Imported SGF collections in the window: the import dialog, dropped and named files, the
// collections kept in the user's data folder, and their removal.
#include "MainForm.h"

#include "ImportForm.h"
#include "ImportJob.h"
#include "ImportedLibraries.h"
#include "MessageBox.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// The title of every message box in this file.
const QString kCaption = QStringLiteral("Tovik");

// A library file is an existing file whose suffix is "toq" in any case. Everything else, including
// folders, goes to the import dialog.
bool IsLibraryFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.suffix().compare(QStringLiteral("toq"), Qt::CaseInsensitive) == 0;
}

// The local files of a drag, or nothing when any of it is no local file.
QStringList DroppedPaths(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr || !data->hasUrls())
    return {};
  for (const QUrl& url : data->urls()) {
    // One non-local address, such as a web link among files, rejects the whole drag.
    if (!url.isLocalFile())
      return {};
    paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace

// Each kept collection becomes a browser root remembered with its file, so that removal can delete
// the file. Unreadable files are reported and skipped, and they stay on disk.
void TMainForm::LoadImportedLibraries() {
  setAcceptDrops(true);
  Imported = std::make_unique<TImportedLibraries>(TImportedLibraries::DefaultFolder());
  for (const QString& path : Imported->Files()) {
    QString error;
    std::unique_ptr<TTOQFile> library = ReadLibraryFile(path, error);
    if (library == nullptr) {
      ShowMessage(this, {QDir::toNativeSeparators(path) + QStringLiteral(": ") + error, kCaption, QMessageBox::Warning,
                         QMessageBox::Ok});
      continue;
    }
    ImportedRoots.push_back({Browser->AddLibrary(std::move(library), QFileInfo(path).completeBaseName()), path});
  }
}

// The dialog asks the store for the file path of a new collection, and hands finished imports to
// AddImported. std::exchange empties FPendingImport, so the named paths are offered only once.
void TMainForm::BuildImportForm() {
  ImportForm = new TImportForm(this);
  ImportForm->SavePathFor = [this](const QString& name) { return Imported->NewPath(name); };
  ImportForm->OnImported = [this](TImportJob& job, const QString& name) { return AddImported(job, name); };
  // SGF files and folders named on the command line are offered once the window is up.
  if (!FPendingImport.isEmpty())
    QTimer::singleShot(0, this, [this] { ImportForm->Ask(std::exchange(FPendingImport, {})); });
}

// Library files open at once, with one warning for each failure. The other paths are gathered and
// offered together. While an import is running, they are not offered.
void TMainForm::OpenPaths(const QStringList& paths) {
  QStringList imports;
  for (const QString& path : paths) {
    if (!IsLibraryFile(path)) {
      imports << path;
      continue;
    }
    QString error;
    if (!Browser->OpenLibraryFile(path, error))
      ShowMessage(this, {path + QStringLiteral(": ") + error, kCaption, QMessageBox::Warning, QMessageBox::Ok});
  }
  if (imports.isEmpty())
    return;
  if (ImportForm == nullptr)
    FPendingImport << imports;
  else if (!ImportForm->Importing())
    ImportForm->Ask(imports);
}

void TMainForm::File_ImportClick() {
  if (!ImportForm->Importing())
    ImportForm->Ask({});
}

// Returns an empty head when nothing was imported. A kept collection is named after its saved
// file; an unkept one uses the given name and an empty path, so removing it deletes no file.
QString TMainForm::AddImported(TImportJob& job, const QString& name) {
  std::unique_ptr<TTOQFile> library = job.TakeLibrary();
  if (library == nullptr || job.RecordCount() == 0)
    return {};
  const QString rootName = job.Saved() ? QFileInfo(job.SavePath()).completeBaseName() : name;
  QTreeWidgetItem* root = Browser->AddLibrary(std::move(library), rootName);
  ImportedRoots.push_back({root, job.Saved() ? job.SavePath() : QString()});
  root->setExpanded(true);
  // The new root is selected unless the learner answers No to stopping a running test.
  if (Practice->ConfirmStopTest() != QMessageBox::No)
    TreeView->setCurrentItem(root);
  QString head = QStringLiteral("已导入 %1 个棋谱，在棋谱库“%2”中。").arg(job.RecordCount()).arg(rootName);
  if (job.Saved()) {
    head += QStringLiteral("题库已保存，下次启动时自动打开。");
  } else {
    head += QStringLiteral("题库无法保存（%1），只在本次运行中可用。").arg(job.SaveError());
    // The warning box appears once per run; later unkept imports are noted only in the report
    // head.
    if (!std::exchange(FToldNotKept, true))
      ShowMessage(this, {QStringLiteral("导入的题库无法保存到 %1（%2），关闭程序后不会保留。")
                             .arg(QDir::toNativeSeparators(Imported->Folder()), job.SaveError()),
                         kCaption, QMessageBox::Warning, QMessageBox::Ok});
  }
  return head;
}

void TMainForm::File_RemoveImportClick() {
  if (ImportedRoots.empty()) {
    ShowMessage(this, {QStringLiteral("没有导入的题库。"), kCaption, QMessageBox::Information, QMessageBox::Ok});
    return;
  }
  // The collection the selected folder lies in is offered first.
  QTreeWidgetItem* selected = TreeView->currentItem();
  while (selected != nullptr && selected->parent() != nullptr)
    selected = selected->parent();
  QStringList names;
  int current = 0;
  for (const TImportedRoot& imported : ImportedRoots) {
    if (imported.Root == selected)
      current = static_cast<int>(names.size());
    names << imported.Root->text(0);
  }
  bool ok = false;
  const QString chosen = QInputDialog::getItem(this, QStringLiteral("移除导入的题库"), QStringLiteral("要移除的题库："),
                                               names, current, false, &ok);
  if (ok)
    RemoveImported(ImportedRoots[static_cast<std::size_t>(names.indexOf(chosen))].Root);
}

// Asks first, then removes the root from the browser, clears the shown record if it came from that
// library, deletes the kept file, and forgets the entry.
bool TMainForm::RemoveImported(QTreeWidgetItem* root) {
  const auto imported =
      std::find_if(ImportedRoots.begin(), ImportedRoots.end(), [root](const TImportedRoot& r) { return r.Root == root; });
  if (imported == ImportedRoots.end())
    return false;
  const QString question = QStringLiteral("移除导入的题库“%1”及其答题记录？\n原来的SGF文件不受影响。").arg(root->text(0));
  if (ShowMessage(this, {question, kCaption, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) !=
      QMessageBox::Yes)
    return false;
  // Worked out before RemoveLibrary, so the shown record can be dropped once its library is gone.
  const bool shown = Practice->CurrentGos != nullptr && Browser->LibraryOf(Practice->CurrentGos) == Browser->LibraryOfRoot(root);
  if (!Browser->RemoveLibrary(root))
    return false;
  if (shown)
    Practice->CurrentGos = nullptr;
  // A file that cannot be deleted is reported, but the collection is still forgotten in the
  // window.
  if (!imported->Path.isEmpty() && !Imported->Remove(imported->Path))
    ShowMessage(this, {QStringLiteral("无法删除文件 %1。").arg(QDir::toNativeSeparators(imported->Path)), kCaption,
                       QMessageBox::Warning, QMessageBox::Ok});
  ImportedRoots.erase(imported);
  return true;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // A drag is accepted only when it consists entirely of local files.
  if (!DroppedPaths(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QStringList paths = DroppedPaths(event->mimeData());
  if (paths.isEmpty())
    return;
  event->acceptProposedAction();
  // Dropped paths follow the same route as paths named at start-up.
  OpenPaths(paths);
}
