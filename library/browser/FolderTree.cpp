/*
 * A QTreeWidget in which OnChanging can refuse a change of the current item, whether by mouse or
 * by key. OnMouseDown reports every press with its button and the item under it.
 */
#include "FolderTree.h"

#include <QMouseEvent>

TFolderTree::TFolderTree(QWidget* parent) : QTreeWidget(parent) {}

void TFolderTree::mousePressEvent(QMouseEvent* event) {
  QTreeWidgetItem* clicked = itemAt(event->position().toPoint());
  const bool selects = event->button() == Qt::LeftButton && clicked != nullptr && clicked != currentItem();
  // Other buttons never reach the base handler, so they never select; a left click on the current
  // item or on empty space is passed on without asking.
  if (event->button() == Qt::LeftButton && (!selects || !OnChanging || OnChanging()))
    QTreeWidget::mousePressEvent(event);
  if (OnMouseDown)
    OnMouseDown(event->button(), clicked);
}

QModelIndex TFolderTree::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTreeWidget::moveCursor(action, modifiers);
  // A refused keyboard move keeps the cursor where it was.
  if (target != currentIndex() && OnChanging && !OnChanging())
    return currentIndex();
  return target;
}
