#include "LibraryBrowser.h"

#include "MessageBox.h"
#include "ResourceName.h"
#include "SysLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>

namespace {

constexpr int kEntryRole = Qt::UserRole;

QIcon FolderIcon() {
  QIcon icon(ResourcePath(u"tree", u"folderclosed"));
  icon.addFile(ResourcePath(u"tree", u"folderopen"), {}, QIcon::Selected);
  return icon;
}

TGosItem* EntryOf(const QTreeWidgetItem* node) {
  return node != nullptr ? reinterpret_cast<TGosItem*>(node->data(0, kEntryRole).value<quintptr>()) : nullptr;
}

QString TypeText(std::uint8_t gosType) {
  switch (gosType) {
    case kGosGame: return QStringLiteral("打谱类");
    case kGosProblem: return QStringLiteral("答题类");
    default: return {};
  }
}

QString ResultText(std::uint8_t gosType, std::uint8_t result) {
  if (gosType != kGosProblem)
    return {};
  switch (result) {
    case kResultRight: return QStringLiteral("答对");
    case kResultWrong: return QStringLiteral("答错");
    default: return {};
  }
}

}  // namespace

TLibraryBrowser::TLibraryBrowser(TFolderTree* treeView, QTreeWidget* listView, IBrowserHost& host)
    : TreeView(treeView), ListView(listView), FHost(host), FRecordIcon(ResourcePath(u"tree", u"record")) {
  TreeView->setHeaderHidden(true);
  TreeView->setIndentation(19);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
  // The selected folder keeps its light blue background when the tree loses the focus.
  TreeView->setStyleSheet(QStringLiteral("QTreeView::item:selected, QTreeView::item:selected:!active "
                                         "{ background: #3399FF; color: white; }"));
  ListView->setColumnCount(4);
  ListView->setHeaderLabels({QStringLiteral("棋谱名称"), QStringLiteral("棋谱类型"), QStringLiteral("答题记录"),
                             QStringLiteral("关联语音")});
  const int widths[] = {300, 80, 80, 300};
  for (int i = 0; i < 4; ++i)
    ListView->setColumnWidth(i, widths[i]);
  ListView->header()->setSectionsClickable(false);
  ListView->setRootIsDecorated(false);
  ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView->setUniformRowHeights(true);
  TreeView->OnChanging = [this] { return TreeViewChanging(); };
  TreeView->OnMouseDown = [this](Qt::MouseButton button, QTreeWidgetItem* node) { TreeViewMouseDown(button, node); };
  QObject::connect(TreeView, &QTreeWidget::currentItemChanged,
                   [this](QTreeWidgetItem* current, QTreeWidgetItem*) { TreeViewChange(current); });
  QObject::connect(ListView, &QTreeWidget::itemDoubleClicked, [this] { ListViewDblClick(); });
}

void TLibraryBrowser::AddRoots() {
  WrongRoot = new QTreeWidgetItem(TreeView, {QStringLiteral("错题棋谱库")});
  WrongRoot->setIcon(0, FolderIcon());
  UserRoot = new QTreeWidgetItem(TreeView, {QStringLiteral("用户棋谱库")});
  UserRoot->setIcon(0, FolderIcon());
}

void TLibraryBrowser::AddDirNodes(QTreeWidgetItem* parent, TGosItem* first) {
  // Depth first without recursion: a library may nest folders very deeply.
  struct TPending {
    QTreeWidgetItem* Parent;
    TGosItem* Item;
  };
  std::vector<TPending> pending{{parent, first}};
  const QIcon icon = FolderIcon();
  TreeView->setUpdatesEnabled(false);
  while (!pending.empty()) {
    TPending p = pending.back();
    pending.pop_back();
    for (TGosItem* item = p.Item; item != nullptr; item = item->Next) {
      if (item->Kind != kGosFolder)
        continue;
      auto* node = new QTreeWidgetItem(p.Parent, {GbkText(item->Name)});
      node->setIcon(0, icon);
      node->setData(0, kEntryRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
      if (item->FirstChild != nullptr) {
        // The rest of this list waits until the folder's own children are in.
        if (item->Next != nullptr)
          pending.push_back({p.Parent, item->Next});
        pending.push_back({node, item->FirstChild});
        break;
      }
    }
  }
  TreeView->setUpdatesEnabled(true);
}

TTOQFile* TLibraryBrowser::LibraryOf(QTreeWidgetItem* root) const {
  if (root == UserRoot)
    return &SysLibrary;
  for (const TOpenedLibrary& opened : FOpened)
    if (opened.Root == root)
      return opened.Library.get();
  return nullptr;
}

void TLibraryBrowser::AddRow(TGosItem* item) {
  auto* row = new QTreeWidgetItem(ListView, {GbkText(item->Name), TypeText(item->GosType), ResultText(item->GosType, item->Result),
                                             GbkText(item->VoiceName)});
  row->setIcon(0, FRecordIcon);
  row->setData(0, kEntryRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
}

void TLibraryBrowser::FillGosList(QTreeWidgetItem* node) {
  if (node == nullptr)
    return;
  if (node == WrongRoot) {
    ListWrongRecords();
    return;
  }
  TGosItem* first = nullptr;
  if (TTOQFile* library = LibraryOf(node))
    first = library->First;
  else if (TGosItem* folder = EntryOf(node))
    first = folder->FirstChild;
  for (TGosItem* item = first; item != nullptr; item = item->Next)
    if (item->Kind == kGosRecord)
      AddRow(item);
}

void TLibraryBrowser::ListWrongRecords() {
  AddWrongRecords(SysLibrary.First);
  for (const TOpenedLibrary& opened : FOpened)
    AddWrongRecords(opened.Library->First);
}

void TLibraryBrowser::AddWrongRecords(TGosItem* first) {
  ForEachGosItem(first, [this](TGosItem& item, int) {
    if (item.Kind == kGosRecord && item.GosType == kGosProblem && item.Result == kResultWrong)
      AddRow(&item);
  });
}

void TLibraryBrowser::RebuildList(QTreeWidgetItem* node) {
  ListView->setUpdatesEnabled(false);
  ListView->clear();
  FillGosList(node);
  ListView->setUpdatesEnabled(true);
}

bool TLibraryBrowser::TreeViewChanging() {
  return FHost.ConfirmStopTest() != QMessageBox::No;
}

void TLibraryBrowser::TreeViewChange(QTreeWidgetItem* node) {
  RebuildList(node);
  if (FHost.BoardPageShown())
    FHost.ShowBoardPage(false);
}

void TLibraryBrowser::TreeViewMouseDown(Qt::MouseButton button, QTreeWidgetItem* node) {
  ClickedNode = node;
  if (!FHost.BoardPageShown() || button != Qt::LeftButton)
    return;
  if (TreeView->currentItem() != ClickedNode || ClickedNode == nullptr)
    return;
  if (FHost.TestAnswerDown() && FHost.ConfirmStopTest() == QMessageBox::No)
    return;
  if (ClickedNode == WrongRoot)
    TreeViewChange(ClickedNode);
  else
    FHost.ShowBoardPage(false);
}

void TLibraryBrowser::ListViewDblClick() {
  const int row = SelectedRow();
  if (row < 0)
    return;
  FHost.OpenListRow(RowCount(), row);
}

void TLibraryBrowser::Edit_ClearResultClick() {
  int n = SysLibrary.ClearResults(nullptr);
  for (const TOpenedLibrary& opened : FOpened)
    n += opened.Library->ClearResults(nullptr);
  if (n > 0) {
    ListView->setUpdatesEnabled(false);
    if (TreeView->currentItem() == WrongRoot) {
      ListView->clear();
    } else {
      for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        ListView->topLevelItem(i)->setText(2, {});
    }
    ListView->setUpdatesEnabled(true);
  }
  if (FHost.BoardPageShown())
    FHost.ShowBoardPage(false);
  ShowMessage(ListView->window(), {QStringLiteral("整个棋库清理完毕, 共清除%1个记录！").arg(n), QStringLiteral("Tovik"),
                                   QMessageBox::NoIcon, QMessageBox::Ok});
}

bool TLibraryBrowser::OpenLibraryFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return false;
  }
  const QByteArray bytes = file.readAll();
  auto library = std::make_unique<TTOQFile>();
  TMemoryStream stream(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  try {
    library->LoadFromStream(stream);
  } catch (const ETOQError& e) {
    error = QString::fromUtf8(e.what());
    return false;
  }
  auto* root = new QTreeWidgetItem(TreeView, {QFileInfo(path).completeBaseName()});
  root->setIcon(0, FolderIcon());
  AddDirNodes(root, library->First);
  FOpened.push_back({std::move(library), root});
  return true;
}

TGosItem* TLibraryBrowser::RowItem(int row) const {
  return EntryOf(ListView->topLevelItem(row));
}

int TLibraryBrowser::RowCount() const {
  return ListView->topLevelItemCount();
}

int TLibraryBrowser::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = ListView->selectedItems();
  return selected.isEmpty() ? -1 : ListView->indexOfTopLevelItem(selected.first());
}

void TLibraryBrowser::SelectRow(int row) {
  QTreeWidgetItem* item = ListView->topLevelItem(row);
  ListView->clearSelection();
  if (item == nullptr)
    return;
  ListView->setCurrentItem(item);
  item->setSelected(true);
  ListView->scrollToItem(item);
}

void TLibraryBrowser::ShowRowResult(int row, std::uint8_t result) {
  if (QTreeWidgetItem* item = ListView->topLevelItem(row)) {
    item->setText(2, ResultText(kGosProblem, result));
  }
}

void TLibraryBrowser::RemoveRow(int row) {
  delete ListView->takeTopLevelItem(row);
}

int TLibraryBrowser::NodeCount() const {
  int count = 0;
  for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it)
    ++count;
  return count;
}

int TLibraryBrowser::NodePosition(QTreeWidgetItem* node) const {
  int position = 0;
  for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it, ++position)
    if (*it == node)
      return position;
  return -1;
}

QTreeWidgetItem* TLibraryBrowser::NodeAt(int position) const {
  for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it)
    if (position-- == 0)
      return *it;
  return nullptr;
}
