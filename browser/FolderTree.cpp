#include "FolderTree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <limits>
#include <utility>
#include <vector>

namespace {

// Levels above the node (0 for a top-level node), counted no further than limit + 1.
int DepthOf(QModelIndex index, int limit = std::numeric_limits<int>::max()) {
  int depth = 0;
  for (index = index.parent(); index.isValid() && depth <= limit; index = index.parent())
    ++depth;
  return depth;
}

}  // namespace

TFolderTree::TFolderTree(QWidget* parent) : QTreeWidget(parent) {}

TFolderTree::~TFolderTree() {
  // Whoever listens to the selection may already be gone.
  const QSignalBlocker quiet(this);
  Clear();
}

void TFolderTree::Clear() {
  setCurrentItem(nullptr);
  while (topLevelItemCount() > 0) {
    // Taken out of the widget, a node's children no longer notify the view one by one. Each
    // node is freed once it has no children left, so its destructor never recurses; taking the
    // first child keeps every unlinking from the front of its parent's list, at no cost.
    QTreeWidgetItem* node = takeTopLevelItem(topLevelItemCount() - 1);
    while (node != nullptr) {
      if (node->childCount() > 0) {
        node = node->child(0);
        continue;
      }
      QTreeWidgetItem* parent = node->parent();
      delete node;
      node = parent;
    }
  }
}

// The arrow fills the indentation step just left of the item, as the tree view draws it; a
// press there opens or closes the folder and leaves the selection alone.
bool TFolderTree::OnExpandArrow(const QTreeWidgetItem* item, QPoint at) const {
  const QRect rect = visualItemRect(item);
  return item->childCount() > 0 && at.x() < rect.left() && at.x() >= rect.left() - indentation();
}

void TFolderTree::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  QTreeWidgetItem* clicked = itemAt(at);
  const bool selects = event->button() == Qt::LeftButton && clicked != nullptr && clicked != currentItem() &&
                       !OnExpandArrow(clicked, at);
  if (event->button() == Qt::LeftButton && (!selects || !OnChanging || OnChanging()))
    QTreeWidget::mousePressEvent(event);
  if (OnMouseDown)
    OnMouseDown(event->button(), clicked);
}

void TFolderTree::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // The view opens every ancestor of the node it scrolls to, and lays out an open chain by
  // recursion: a deep node is shown through its ancestor at the deepest level it may open.
  QModelIndex shown = index;
  for (int depth = DepthOf(index); depth > kMaxAutoOpenDepth; --depth)
    shown = shown.parent();
  QTreeWidget::scrollTo(shown, hint);
}

void TFolderTree::ExpandBelow(QTreeWidgetItem* node) {
  // One layout afterwards instead of one per folder opened.
  scheduleDelayedItemsLayout();
  std::vector<std::pair<QTreeWidgetItem*, int>> pending{{node, DepthOf(indexFromItem(node), kMaxAutoOpenDepth)}};
  while (!pending.empty()) {
    const auto [item, depth] = pending.back();
    pending.pop_back();
    if (depth >= kMaxAutoOpenDepth || item->childCount() == 0)
      continue;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
      pending.emplace_back(item->child(i), depth + 1);
  }
}

void TFolderTree::keyPressEvent(QKeyEvent* event) {
  // The view's own * opens the whole subtree at once, however deep.
  if (event->key() == Qt::Key_Asterisk && currentItem() != nullptr) {
    ExpandBelow(currentItem());
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

QModelIndex TFolderTree::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTreeWidget::moveCursor(action, modifiers);
  if (target != currentIndex() && OnChanging && !OnChanging())
    return currentIndex();
  return target;
}

// Typing a folder's name moves the selection like a press, so it asks first as well. The
// search runs quietly; the change is then refused (and undone) or reported.
void TFolderTree::keyboardSearch(const QString& search) {
  QTreeWidgetItem* before = currentItem();
  {
    const QSignalBlocker quiet(this);
    QTreeWidget::keyboardSearch(search);
  }
  QTreeWidgetItem* after = currentItem();
  if (after == before)
    return;
  if (OnChanging && !OnChanging()) {
    const QSignalBlocker quiet(this);
    setCurrentItem(before);
    return;
  }
  emit currentItemChanged(after, before);
}
