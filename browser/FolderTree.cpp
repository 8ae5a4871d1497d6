#include "FolderTree.h"

#include <QMouseEvent>
#include <QSignalBlocker>

TFolderTree::TFolderTree(QWidget* parent) : QTreeWidget(parent) {}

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
