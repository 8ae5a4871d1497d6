#pragma once

// The folder tree control. Unlike QTreeWidget it asks before the selection moves, so that a
// running test round can refuse a change of folder, and it lets only the left button select.

#include <QTreeWidget>

#include <functional>

class TFolderTree : public QTreeWidget {
public:
  explicit TFolderTree(QWidget* parent = nullptr);

  //Asked before the selection moves; false keeps it where it is.
  std::function<bool()> OnChanging;
  //Called after a mouse press has been handled, with the node under it (nil when none).
  std::function<void(Qt::MouseButton, QTreeWidgetItem*)> OnMouseDown;

  void keyboardSearch(const QString& search) override;

protected:
  bool OnExpandArrow(const QTreeWidgetItem* item, QPoint at) const;
  void mousePressEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
