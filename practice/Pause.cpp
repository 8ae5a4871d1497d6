/*
 * Pauses the user interface thread once pending paint has been delivered, scaled by a factor read
 * once from the environment. An observer hook sees each requested length.
 */
#include "Pause.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <cstdlib>

namespace {

std::function<void(int)>& Observer() {
  static std::function<void(int)> observer;
  return observer;
}

}  // namespace

void FlushPaint() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

double PauseScale() {
  static const double scale = [] {
    const QByteArray text = qgetenv("TOVIK_PAUSE_SCALE");
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Unparsable values, or values outside 0 to 10, fall back to 1.
    return ok && std::isfinite(value) && value >= 0 && value <= 10 ? value : 1.0;
  }();
  return scale;
}

void SetPauseObserver(std::function<void(int)> observer) {
  Observer() = std::move(observer);
}

void PauseThread(int ms) {
  FlushPaint();
  if (Observer())
    Observer()(ms);
  // A scale of 0 rounds every pause to 0, so nothing sleeps.
  const long scaled = std::lround(ms * PauseScale());
  if (scaled > 0)
    QThread::msleep(static_cast<unsigned long>(scaled));
}
