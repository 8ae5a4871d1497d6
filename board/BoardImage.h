#pragma once

// The board page's picture control: shows the board view's canvas and reports the mouse.

#include <QImage>
#include <QWidget>

#include <functional>

class TBoardImage : public QWidget {
public:
  explicit TBoardImage(QWidget* parent = nullptr);

  //Make the canvas as large as the control, in device pixels; the board then paints all of it.
  void ResizeCanvas();

  QImage Canvas;  // drawn by the board view, shown as is
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void()> OnResize;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};
