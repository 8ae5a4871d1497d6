// The learner's history in the library page: the review node under the wrong answers' root, its
// list of problems due, and how a record is known to the history.
#include "LibraryBrowser.h"

#include "BrowserItems.h"
#include "ProblemKey.h"
#include "SysLibrary.h"

#include <QBrush>
#include <QPalette>

#include <unordered_map>

namespace {

QByteArray RecordBytes(const TGosItem& record) {
  const std::string_view bytes = record.SgfText.Bytes();
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// A row that cannot be opened: shown greyed, never selected.
QTreeWidgetItem* AddNoteRow(QTreeWidget* list, const QStringList& texts) {
  auto* row = new QTreeWidgetItem(list, texts);
  row->setFlags(Qt::NoItemFlags);
  return row;
}

}  // namespace

// The review node is made at most once: only when a history is given, the wrong answers' root
// exists and no review node exists yet. Passing null later drops the history but keeps the node.
void TLibraryBrowser::SetHistory(IHistory* history) {
  FHistory = history;
  if (FHistory != nullptr && FReviewRoot == nullptr && FWrongRoot != nullptr) {
    FReviewRoot = new QTreeWidgetItem(FWrongRoot, {QStringLiteral("错题复习")});
    FReviewRoot->setIcon(0, FolderIcon());
  }
}

// False whenever no review node was made, so a browser without a history never reports the review
// list.
bool TLibraryBrowser::ReviewListShown() const {
  return FReviewRoot != nullptr && FTreeView->currentItem() == FReviewRoot;
}

// The program-wide library is named by the user root's text, and an opened one by its own root's
// text. A library not found, or a missing user root, gives an empty name.
QString TLibraryBrowser::LibraryName(const TTOQFile* library) const {
  if (library == &SysLibrary)
    return FUserRoot != nullptr ? FUserRoot->text(0) : QString();
  for (const TOpenedLibrary& opened : FOpened)
    if (opened.Library.get() == library)
      return opened.Root->text(0);
  return {};
}

THistoryProblem TLibraryBrowser::ProblemOf(const TGosItem* record) const {
  THistoryProblem problem;
  if (record == nullptr)
    return problem;
  // The key is computed from the record's SGF bytes alone, the same way FindProblem and
  // ListReviewRecords compute it, so a record is matched by its text and not by its name or place.
  problem.Key = ProblemKey(RecordBytes(*record));
  problem.Library = LibraryName(LibraryOf(record));
  QStringList folders;
  // Parents are walked upward and each is prepended, so a record in 吃子练习 under 习题训练 gets the
  // folder 习题训练/吃子练习.
  for (const TGosItem* folder = record->Parent; folder != nullptr; folder = folder->Parent)
    folders.prepend(GbkText(folder->Name));
  problem.Folder = folders.join(u'/');
  problem.Name = GbkText(record->Name);
  return problem;
}

// The program-wide library is searched first, then the opened ones in order. The first problem
// record with the key wins, later libraries are skipped once one is found, and game records never
// match.
TGosItem* TLibraryBrowser::FindProblem(const QString& key) const {
  TGosItem* found = nullptr;
  const auto search = [&](TGosItem* first) {
    ForEachGosItem(first, [&](TGosItem& item, int) {
      if (found == nullptr && item.Kind == kGosRecord && item.GosType == kGosProblem &&
          ProblemKey(RecordBytes(item)) == key)
        found = &item;
    });
  };
  search(SysLibrary.First);
  for (const TOpenedLibrary& opened : FOpened)
    if (found == nullptr)
      search(opened.Library->First);
  return found;
}

bool TLibraryBrowser::OpenProblem(const QString& key) {
  TGosItem* record = FindProblem(key);
  if (record == nullptr)
    return false;
  // The folder node showing the record: its parent's node, or its library's root at the top.
  QTreeWidgetItem* folder = nullptr;
  for (QTreeWidgetItemIterator it(FTreeView); *it != nullptr && folder == nullptr; ++it) {
    const TGosItem* entry = EntryOf(*it);
    if (record->Parent != nullptr ? entry == record->Parent
                                  : entry == nullptr && LibraryOfRoot(*it) == LibraryOf(record))
      folder = *it;
  }
  // Gives up when no node shows the record's folder or when TreeViewChanging() returns false.
  if (folder == nullptr || !TreeViewChanging())
    return false;
  // Selecting another folder refills the list through the tree's current-item change. Reselecting
  // the current folder raises no change, so the list is rebuilt directly.
  if (FTreeView->currentItem() != folder)
    FTreeView->setCurrentItem(folder);
  else
    RebuildList(folder);
  // The record's row is selected and double-clicked to open it as a user would. The result is
  // false if the rebuilt list has no such row.
  for (int row = 0; row < RowCount(); ++row) {
    if (RowItem(row) == record) {
      SelectRow(row);
      ListViewDblClick();
      return true;
    }
  }
  return false;
}

// Stops at the first row whose RowItem is null, even if rows after it carry records.
int TLibraryBrowser::OpenableRows() const {
  int rows = 0;
  while (rows < RowCount() && RowItem(rows) != nullptr)
    ++rows;
  return rows;
}

void TLibraryBrowser::ListReviewRecords() {
  // The header is renamed before the history check, so column 3 is retitled even when nothing is
  // listed.
  FListView->headerItem()->setText(3, QStringLiteral("复习安排"));
  if (FHistory == nullptr)
    return;
  const QDate today = FHistory->Now().date();
  const TReviewList reviews = FHistory->Reviews(today);
  // Every loaded problem by its key, hashed once for the whole list.
  std::unordered_map<QString, TGosItem*> loaded;
  const auto collect = [&](TGosItem* first) {
    ForEachGosItem(first, [&](TGosItem& item, int) {
      if (item.Kind == kGosRecord && item.GosType == kGosProblem)
        loaded.try_emplace(ProblemKey(RecordBytes(item)), &item);
    });
  };
  // The program-wide library is collected first, so for a key held twice, try_emplace keeps its
  // record over an opened library's.
  collect(SysLibrary.First);
  for (const TOpenedLibrary& opened : FOpened)
    collect(opened.Library->First);
  // A due date four days before today gives the overdue text with that date and 4. Any due date
  // not before today gives the due-today text. The interval follows either one.
  const auto plan = [&](const TReviewEntry& entry) {
    const QString when = entry.Due < today ? QStringLiteral("%1 到期（已过 %2 天）")
                                                 .arg(entry.Due.toString(QStringLiteral("yyyy-MM-dd")))
                                                 .arg(entry.Due.daysTo(today))
                                           : QStringLiteral("今天到期");
    return QStringLiteral("%1 · 间隔 %2 天").arg(when).arg(entry.IntervalDays);
  };
  // Problems of libraries not loaded follow the ones that open, so that moving from problem to
  // problem never lands on them; they stay in the schedule all the same.
  std::vector<const TReviewEntry*> absent;
  for (const TReviewEntry& entry : reviews.Due) {
    const auto found = loaded.find(entry.Problem.Key);
    if (found == loaded.end()) {
      absent.push_back(&entry);
      continue;
    }
    AddRow(found->second);
    // AddRow appends one top-level row, so the row at RowCount() - 1 is the one just added.
    FListView->topLevelItem(RowCount() - 1)->setText(3, plan(entry));
  }
  for (const TReviewEntry* entry : absent)
    AddNoteRow(FListView, {entry->Problem.Name, QStringLiteral("答题类"), QString(),
                           QStringLiteral("棋库「%1」未打开，无法练习 · %2").arg(entry->Problem.Library, plan(*entry))});
  // The empty note appears only when nothing is due and nothing is waiting. Otherwise the waiting
  // count and the front waiting entry's date are shown.
  if (!reviews.Waiting.empty())
    AddNoteRow(FListView, {QStringLiteral("另有 %1 题尚未到期，最近的在 %2")
                               .arg(reviews.Waiting.size())
                               .arg(reviews.Waiting.front().Due.toString(QStringLiteral("yyyy-MM-dd")))});
  else if (reviews.Due.empty())
    AddNoteRow(FListView, {QStringLiteral("没有要复习的错题")});
}
