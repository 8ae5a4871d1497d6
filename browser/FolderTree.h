#pragma once

// The folder tree control. Unlike QTreeWidget it asks before the selection moves, so that a
// running test round can refuse a change of folder, and it lets only the left button select.
// It also holds folders nested to any depth: Qt frees items and lays out open folders by
// recursion, one stack frame per level, so the control frees its nodes itself and opens at most
// kMaxAutoOpenDepth levels at once.

#include <QTreeWidget>

#include <functional>

class TFolderTree : public QTreeWidget {
public:
  //Depth (top-level nodes are 0) of the deepest node that showing the current node or the *
  //key opens by itself; deeper folders open one level per request.
  static constexpr int kMaxAutoOpenDepth = 1000;

  explicit TFolderTree(QWidget* parent = nullptr);
  //Frees the nodes deepest first, quietly.
  ~TFolderTree() override;

  //Asked before the selection moves; false keeps it where it is.
  std::function<bool()> OnChanging;
  //Called after a mouse press has been handled, with the node under it (nil when none).
  std::function<void(Qt::MouseButton, QTreeWidgetItem*)> OnMouseDown;

  //Remove and free every node, deepest first: no nesting depth costs stack.
  void Clear();

  void keyboardSearch(const QString& search) override;
  //Scroll to the node, opening its ancestors down to kMaxAutoOpenDepth; a deeper node's
  //ancestor at that depth is shown instead.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
  bool OnExpandArrow(const QTreeWidgetItem* item, QPoint at) const;
  //Open every folder under node down to kMaxAutoOpenDepth, as the * key does.
  void ExpandBelow(QTreeWidgetItem* node);
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
