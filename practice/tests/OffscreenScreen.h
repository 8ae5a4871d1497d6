#pragma once

// GUI tests run on Qt's offscreen platform; this gives it one screen of a chosen size, as a
// learner's desktop is, instead of its 800 x 600 default.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

//Point QT_QPA_PLATFORM at the offscreen platform with one screen of width x height pixels,
//described in a file in folder (which must outlive the application). Call before QApplication.
inline bool UseOffscreenScreen(const QTemporaryDir& folder, int width, int height) {
  const QString path = folder.filePath(QStringLiteral("screens.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
    "screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
  return true;
}
