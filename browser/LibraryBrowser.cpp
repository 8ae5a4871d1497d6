/*
 * Builds the library page's folder tree from the linked entries of the program-wide library and of
 * each library file the user opens, and fills the record list from whichever node is selected.
 * Tree nodes and list rows hold raw pointers to their entries under kEntryRole, so an entry must
 * outlive every node or row that points to it; RemoveLibrary deletes a root before freeing its
 * library for that reason. A selection change flows from TFolderTree's OnChanging
 * (TreeViewChanging asks the host to end a running test) through currentItemChanged to
 * TreeViewChange, RebuildList and FillGosList. The wrong-answers root and the review node list
 * records gathered from every loaded library rather than from one folder.
 */
#include "LibraryBrowser.h"

#include "BrowserItems.h"
#include "MessageBox.h"
#include "ResourceName.h"
#include "SysLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>

#include <algorithm>
#include <cstdint>

namespace {

// Any type other than game or problem gets an empty cell.
QString TypeText(std::uint8_t gosType) {
  switch (gosType) {
    case kGosGame: return QStringLiteral("打谱类");
    case kGosProblem: return QStringLiteral("答题类");
    default: return {};
  }
}

// Only problem records show a result: a game record stays blank even if its result field holds
// kResultWrong.
QString ResultText(std::uint8_t gosType, std::uint8_t result) {
  if (gosType != kGosProblem)
    return {};
  switch (result) {
    case kResultRight: return QStringLiteral("答对");
    case kResultWrong: return QStringLiteral("答错");
    default: return {};
  }
}

// Calls its handler for Enter (either key) pressed in the control it watches.
class TEnterKey : public QObject {
public:
  TEnterKey(QObject* parent, std::function<void()> handler) : QObject(parent), FHandler(std::move(handler)) {}

protected:
  // The Enter press is consumed so that the list does not also act on it; every other event passes
  // through unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        FHandler();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> FHandler;
};

}  // namespace

// The event filter is parented to the list, so it is freed together with the list; the lambdas
// capture this, so the browser must outlive both controls' signals.
TLibraryBrowser::TLibraryBrowser(TFolderTree* treeView, QTreeWidget* listView, IBrowserHost& host)
    : FTreeView(treeView), FListView(listView), FHost(host), FRecordIcon(ResourcePath(u"tree", u"record")) {
  FTreeView->setHeaderHidden(true);
  FTreeView->setIndentation(19);
  FTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
  // The selected folder keeps its light blue background when the tree loses the focus.
  FTreeView->setStyleSheet(QStringLiteral("QTreeView::item:selected, QTreeView::item:selected:!active "
                                         "{ background: #3399FF; color: white; }"));
  FListView->setColumnCount(4);
  FListView->setHeaderLabels({QStringLiteral("棋谱名称"), QStringLiteral("棋谱类型"), QStringLiteral("答题记录"),
                             QStringLiteral("关联语音")});
  const int widths[] = {300, 80, 80, 300};
  for (int i = 0; i < 4; ++i)
    FListView->setColumnWidth(i, widths[i]);
  FListView->header()->setSectionsClickable(false);
  FListView->setRootIsDecorated(false);
  FListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  FListView->setSelectionMode(QAbstractItemView::SingleSelection);
  FListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListView->setUniformRowHeights(true);
  FTreeView->OnChanging = [this] { return TreeViewChanging(); };
  FTreeView->OnMouseDown = [this](Qt::MouseButton button, QTreeWidgetItem* node) { TreeViewMouseDown(button, node); };
  QObject::connect(FTreeView, &QTreeWidget::currentItemChanged,
                   [this](QTreeWidgetItem* current, QTreeWidgetItem*) { TreeViewChange(current); });
  QObject::connect(FListView, &QTreeWidget::itemDoubleClicked, [this] { ListViewDblClick(); });
  // Enter on a row opens it as a double click does.
  FListView->installEventFilter(new TEnterKey(FListView, [this] { ListViewDblClick(); }));
}

// The wrong-answers root comes first and the user root second, which fixes positions 0 and 1 for
// NodePosition and NodeAt.
void TLibraryBrowser::AddRoots() {
  FWrongRoot = new QTreeWidgetItem(FTreeView, {QStringLiteral("错题棋谱库")});
  FWrongRoot->setIcon(0, FolderIcon());
  FUserRoot = new QTreeWidgetItem(FTreeView, {QStringLiteral("用户棋谱库")});
  FUserRoot->setIcon(0, FolderIcon());
}

// The stack holds the unfinished parts of sibling lists, so the nesting depth costs heap rather
// than call stack. Trace: a list of folder A (with children), record B and folder C whose owner
// counts 2 subfolders. A uses one count and gets a node; then (parent, B, 1) and (A's node, A's
// children) are pushed. A's children are popped first; B is then skipped as a record; C uses the
// last count, and the loop stops without walking any records after it.
void TLibraryBrowser::AddDirNodes(QTreeWidgetItem* parent, TGosItem* first) {
  // Depth first without recursion: a library may nest folders very deeply.
  // Folders is how many folders the rest of the list holds at most, so that a list of many
  // records is left as soon as its folders are in (the top level keeps no count).
  struct TPending {
    QTreeWidgetItem* Parent;
    TGosItem* Item;
    std::uint32_t Folders;
  };
  // The folder that holds this list; a library's top-level list has no owner and so no folder
  // count.
  const TGosItem* owner = first != nullptr ? first->Parent : nullptr;
  std::vector<TPending> pending{{parent, first, owner != nullptr ? owner->SubFolders : UINT32_MAX}};
  const QIcon icon = FolderIcon();
  // Updates stay off during the bulk insert and are turned back on only after the stack is empty.
  FTreeView->setUpdatesEnabled(false);
  while (!pending.empty()) {
    TPending p = pending.back();
    pending.pop_back();
    std::uint32_t folders = p.Folders;
    for (TGosItem* item = p.Item; item != nullptr && folders > 0; item = item->Next) {
      if (item->Kind != kGosFolder)
        continue;
      --folders;
      auto* node = new QTreeWidgetItem(p.Parent, {GbkText(item->Name)});
      node->setIcon(0, icon);
      node->setData(0, kEntryRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
      if (item->FirstChild != nullptr) {
        // The rest of this list waits until the folder's own children are in.
        if (item->Next != nullptr)
          pending.push_back({p.Parent, item->Next, folders});
        pending.push_back({node, item->FirstChild, item->SubFolders});
        break;
      }
    }
  }
  FTreeView->setUpdatesEnabled(true);
}

// Returns SysLibrary for the user root and the matching library for an opened root; the
// wrong-answers root, the review node and folder nodes give nullptr.
TTOQFile* TLibraryBrowser::LibraryOfRoot(QTreeWidgetItem* root) const {
  if (root == FUserRoot)
    return &SysLibrary;
  for (const TOpenedLibrary& opened : FOpened)
    if (opened.Root == root)
      return opened.Library.get();
  return nullptr;
}

// Column 2 is filled only for problems (see ResultText); the entry pointer stored here is what
// EntryOf and RowItem read back.
void TLibraryBrowser::AddRow(TGosItem* item) {
  auto* row = new QTreeWidgetItem(FListView, {GbkText(item->Name), TypeText(item->GosType), ResultText(item->GosType, item->Result),
                                             GbkText(item->VoiceName)});
  row->setIcon(0, FRecordIcon);
  row->setData(0, kEntryRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
}

// A library root lists its top-level records, and a folder node lists only its direct records, not
// those in its subfolders. The check on FReviewRoot guards the case where no history was set and
// FReviewRoot is nullptr.
void TLibraryBrowser::FillGosList(QTreeWidgetItem* node) {
  if (node == nullptr)
    return;
  if (node == FWrongRoot) {
    ListWrongRecords();
    return;
  }
  if (node != nullptr && node == FReviewRoot) {
    ListReviewRecords();
    return;
  }
  TGosItem* first = nullptr;
  if (TTOQFile* library = LibraryOfRoot(node))
    first = library->First;
  else if (TGosItem* folder = EntryOf(node))
    first = folder->FirstChild;
  for (TGosItem* item = first; item != nullptr; item = item->Next)
    if (item->Kind == kGosRecord)
      AddRow(item);
}

// The rows come from the program-wide library first, then from the opened libraries in the order
// they were opened.
void TLibraryBrowser::ListWrongRecords() {
  AddWrongRecords(SysLibrary.First);
  for (const TOpenedLibrary& opened : FOpened)
    AddWrongRecords(opened.Library->First);
}

void TLibraryBrowser::AddWrongRecords(TGosItem* first) {
  // Only records that are problems answered wrong are listed; folders and game records are
  // skipped.
  ForEachGosItem(first, [this](TGosItem& item, int) {
    if (item.Kind == kGosRecord && item.GosType == kGosProblem && item.Result == kResultWrong)
      AddRow(&item);
  });
}

void TLibraryBrowser::RebuildList(QTreeWidgetItem* node) {
  FListView->setUpdatesEnabled(false);
  FListView->clear();
  // The column's caption is reset on every rebuild, so leaving the review list restores the
  // caption that the review list replaced.
  FListView->headerItem()->setText(3, QStringLiteral("关联语音"));  // the review list names it otherwise
  FillGosList(node);
  // Another folder's list starts at its top, whatever the last one was scrolled to.
  FListView->scrollToTop();
  FListView->setUpdatesEnabled(true);
}

bool TLibraryBrowser::TreeViewChanging() {
  // ConfirmStopTest gives 0 when nothing was asked, so only an explicit No keeps the selection
  // where it is.
  return FHost.ConfirmStopTest() != QMessageBox::No;
}

void TLibraryBrowser::TreeViewChange(QTreeWidgetItem* node) {
  RebuildList(node);
  if (FHost.BoardPageShown())
    FHost.ShowBoardPage(false);
}

// Pressing the node that is already selected emits no currentItemChanged, so this handler is how
// the user returns from the board to the list. The wrong-answers and review lists are rebuilt
// because results may have changed while the board was shown; any other node only closes the
// board. The user is asked to end a test only while an answer is down.
void TLibraryBrowser::TreeViewMouseDown(Qt::MouseButton button, QTreeWidgetItem* node) {
  FClickedNode = node;
  if (!FHost.BoardPageShown() || button != Qt::LeftButton)
    return;
  if (FTreeView->currentItem() != FClickedNode || FClickedNode == nullptr)
    return;
  if (FHost.TestAnswerDown() && FHost.ConfirmStopTest() == QMessageBox::No)
    return;
  if (FClickedNode == FWrongRoot || (FClickedNode != nullptr && FClickedNode == FReviewRoot))
    TreeViewChange(FClickedNode);
  else
    FHost.ShowBoardPage(false);
}

void TLibraryBrowser::ListViewDblClick() {
  const int row = SelectedRow();
  if (row < 0 || RowItem(row) == nullptr)
    return;
  // Only the leading openable rows are passed as the count, so the host never steps into the
  // trailing review rows that cannot open.
  FHost.OpenListRow(OpenableRows(), row);
}

void TLibraryBrowser::Edit_ClearResultClick() {
  // ClearResults returns how many results it cleared; the totals of all libraries are summed for
  // the message.
  int n = SysLibrary.ClearResults(nullptr);
  for (const TOpenedLibrary& opened : FOpened)
    n += opened.Library->ClearResults(nullptr);
  if (n > 0) {
    FListView->setUpdatesEnabled(false);
    if (FTreeView->currentItem() == FWrongRoot) {
      // Once the results are cleared no record is wrong any more, so the wrong-answers list is
      // emptied instead of having its cells blanked.
      FListView->clear();
    } else {
      for (int i = 0; i < FListView->topLevelItemCount(); ++i)
        FListView->topLevelItem(i)->setText(2, {});
    }
    FListView->setUpdatesEnabled(true);
  }
  if (FHost.BoardPageShown())
    FHost.ShowBoardPage(false);
  // The message is shown even when nothing was cleared, and then reports 0.
  ShowMessage(FListView->window(), {QStringLiteral("整个棋库清理完毕, 共清除%1个记录！").arg(n), QStringLiteral("Tovik"),
                                   QMessageBox::NoIcon, QMessageBox::Ok});
}

// A negative size is clamped to 0, and a short read is an error. A load that fails reports its
// ETOQError text, and the half-built library is freed.
std::unique_ptr<TTOQFile> ReadLibraryFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return nullptr;
  }
  // Read straight into the one buffer the library keeps: a big library is never copied.
  std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
  if (file.read(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    error = file.errorString();
    return nullptr;
  }
  auto library = std::make_unique<TTOQFile>();
  try {
    library->LoadFromBytes(std::move(bytes));
  } catch (const ETOQError& e) {
    error = QString::fromUtf8(e.what());
    return nullptr;
  }
  return library;
}

bool TLibraryBrowser::OpenLibraryFile(const QString& path, QString& error) {
  std::unique_ptr<TTOQFile> library = ReadLibraryFile(path, error);
  if (library == nullptr)
    return false;
  AddLibrary(std::move(library), QFileInfo(path).completeBaseName());
  return true;
}

// The nodes are built from the library before the library is moved into FOpened; moving the
// unique_ptr does not move the TTOQFile object, so the entry pointers stored in the nodes stay
// valid.
QTreeWidgetItem* TLibraryBrowser::AddLibrary(std::unique_ptr<TTOQFile> library, const QString& name) {
  auto* root = new QTreeWidgetItem(FTreeView, {name});
  root->setIcon(0, FolderIcon());
  AddDirNodes(root, library->First);
  FOpened.push_back({std::move(library), root});
  return root;
}

QTreeWidgetItem* TLibraryBrowser::RootOf(QTreeWidgetItem* node) {
  while (node != nullptr && node->parent() != nullptr)
    node = node->parent();
  return node;
}

bool TLibraryBrowser::RemoveLibrary(QTreeWidgetItem* root) {
  const auto opened = std::find_if(FOpened.begin(), FOpened.end(), [root](const TOpenedLibrary& o) { return o.Root == root; });
  if (opened == FOpened.end())
    return false;
  // Nothing may stay shown from the library: its folder's list, or the board with one of its
  // records (opened from the wrong answers' list).
  const bool underRoot = RootOf(FTreeView->currentItem()) == root;
  const bool gathered = FTreeView->currentItem() == FWrongRoot || ReviewListShown();
  if (underRoot || (gathered && FHost.BoardPageShown())) {
    if (FHost.ConfirmStopTest() == QMessageBox::No)
      return false;
    if (underRoot)
      FTreeView->setCurrentItem(FUserRoot);
    else
      FHost.ShowBoardPage(false);
  }
  // The root goes first so that no node is left pointing into the library that the erase frees.
  delete root;
  FOpened.erase(opened);
  // The gathered lists may still hold rows from the removed library, so they are rebuilt from the
  // libraries that remain.
  if (FTreeView->currentItem() == FWrongRoot || ReviewListShown())
    RebuildList(FTreeView->currentItem());
  return true;
}

TGosItem* TLibraryBrowser::RowItem(int row) const {
  return EntryOf(FListView->topLevelItem(row));
}

int TLibraryBrowser::RowCount() const {
  return FListView->topLevelItemCount();
}

int TLibraryBrowser::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = FListView->selectedItems();
  // Returns -1 when no row is selected.
  return selected.isEmpty() ? -1 : FListView->indexOfTopLevelItem(selected.first());
}

void TLibraryBrowser::SelectRow(int row) {
  QTreeWidgetItem* item = FListView->topLevelItem(row);
  // A row out of range leaves no row selected.
  FListView->clearSelection();
  if (item == nullptr)
    return;
  FListView->setCurrentItem(item);
  item->setSelected(true);
  FListView->scrollToItem(item);
}

void TLibraryBrowser::ShowRowResult(int row, std::uint8_t result) {
  if (QTreeWidgetItem* item = FListView->topLevelItem(row)) {
    item->setText(2, ResultText(kGosProblem, result));
  }
}

void TLibraryBrowser::RemoveRow(int row) {
  delete FListView->takeTopLevelItem(row);
}

// The review node is not counted: the positions saved in the settings keep their meaning with or
// without a history.
int TLibraryBrowser::NodeCount() const {
  int count = 0;
  for (QTreeWidgetItemIterator it(FTreeView); *it != nullptr; ++it)
    count += *it != FReviewRoot;
  return count;
}

// Positions follow the pre-order walk of the iterator with the review node skipped: the
// wrong-answers root is 0 and the user root is 1 when no library is open, whether or not a review
// node exists.
int TLibraryBrowser::NodePosition(QTreeWidgetItem* node) const {
  int position = 0;
  for (QTreeWidgetItemIterator it(FTreeView); *it != nullptr; ++it) {
    if (*it == FReviewRoot)
      continue;
    if (*it == node)
      return position;
    ++position;
  }
  return -1;
}

QTreeWidgetItem* TLibraryBrowser::NodeAt(int position) const {
  for (QTreeWidgetItemIterator it(FTreeView); *it != nullptr; ++it)
    if (*it != FReviewRoot && position-- == 0)
      return *it;
  return nullptr;
}

bool TLibraryBrowser::WrongListShown() const {
  return FTreeView->currentItem() == FWrongRoot;
}

std::optional<QString> TLibraryBrowser::FolderTitle() const {
  if (const QTreeWidgetItem* node = FTreeView->currentItem())
    return node->text(0);
  return std::nullopt;
}

QString TLibraryBrowser::RowTitle(int row) const {
  const QTreeWidgetItem* item = FListView->topLevelItem(row);
  return item != nullptr ? item->text(0) : QString();
}

void TLibraryBrowser::RefreshList() {
  TreeViewChange(FTreeView->currentItem());
}

void TLibraryBrowser::FocusList() {
  FListView->setFocus();
}

// The record climbs its Parent links to a top-level entry, then its Prev links to the first one,
// and that entry is compared with each library's First. An entry that reaches none of them gives
// nullptr.
TTOQFile* TLibraryBrowser::LibraryOf(const TGosItem* record) const {
  if (record == nullptr)
    return nullptr;
  // A library is known by its first top-level entry.
  const TGosItem* first = record;
  while (first->Parent != nullptr)
    first = first->Parent;
  while (first->Prev != nullptr)
    first = first->Prev;
  if (first == SysLibrary.First)
    return &SysLibrary;
  for (const TOpenedLibrary& opened : FOpened)
    if (first == opened.Library->First)
      return opened.Library.get();
  return nullptr;
}
