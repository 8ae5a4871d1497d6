/*
 * A widget that shows a QImage canvas which other code draws into, and hands mouse presses, moves
 * and resizes to optional callbacks. ResizeCanvas keeps the canvas at the widget's size in device
 * pixels.
 */
#include "BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

TBoardImage::TBoardImage(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardImage::ResizeCanvas() {
  const qreal ratio = devicePixelRatioF();
  const QSize size(qRound(width() * ratio), qRound(height() * ratio));
  if (Canvas.size() != size)
    Canvas = QImage(size.expandedTo({1, 1}), QImage::Format_RGB32);
  Canvas.setDevicePixelRatio(ratio);
}

void TBoardImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The widget is marked opaque, so the toolkit does not clear it first. Until a canvas exists,
  // the window colour is filled in here.
  if (Canvas.isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawImage(QPoint(0, 0), Canvas);
}

void TBoardImage::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown)
    OnMouseDown(event);
}

void TBoardImage::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove)
    OnMouseMove(event);
}

void TBoardImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (OnResize)
    OnResize();
}
