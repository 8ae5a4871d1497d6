#pragma once

// Screenshots of the running trainer with ImageMagick's import, under a real X server
// (xvfb-run). Shots of what shows while this thread is busy (a pause, a modal box) are taken by
// an import started beforehand that waits in the background.

#include "BoardImage.h"
#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <functional>

class TShots {
public:
  TShots(TMainForm& form, const QString& folder) : FForm(form), FFolder(folder) {}

  static void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  void Shot(const QString& name) const {
    Wait(300);
    ShotOf(FForm, name);
  }

  //A shot of one window, taken now.
  void ShotOf(const QWidget& window, const QString& name) const {
    QProcess::execute(QStringLiteral("import"), ImportArguments(window.frameGeometry(), name));
  }

  // A shot taken after ms while this thread is busy (in a pause or a modal box). The file name
  // reaches import as an argument, never as shell text.
  void ShotLater(const QString& name, int ms) const {
    QProcess::startDetached(QStringLiteral("sh"), QStringList{QStringLiteral("-c"),
                                                              QStringLiteral("sleep \"$0\"; exec import \"$@\""),
                                                              QString::number(ms / 1000.0)} +
                                                      ImportArguments(FForm.frameGeometry(), name));
  }

  // A left press on a point given in SGF letters, after the input lock has run out.
  void Press(const char* point) const {
    Wait(1000);
    const TGoBoard& b = *FForm.GoBoard;
    const TGoPos pos = StrToPos(point);
    const QPointF at((b.BoardLeft + b.PointX(PosCol(pos))) / b.DevicePixelRatio,
                     (b.BoardTop + b.PointY(PosRow(pos))) / b.DevicePixelRatio);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, FForm.Image->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QApplication::sendEvent(FForm.Image, &event);
    }
  }

  void Open(int row) const {
    FForm.Browser->SelectRow(row);
    FForm.Browser->ListViewDblClick();
  }

private:
  QStringList ImportArguments(const QRect& r, const QString& name) const {
    return {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
            QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
            QDir(FFolder).filePath(name + QStringLiteral(".png"))};
  }

  TMainForm& FForm;
  QString FFolder;
};


//The folder item of the tree with this name; nil when there is none. Its parents are expanded.
inline QTreeWidgetItem* ShowFolder(TMainForm& form, const QString& name) {
  for (QTreeWidgetItemIterator it(form.TreeView); *it != nullptr; ++it)
    if ((*it)->text(0) == name) {
      for (QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
      form.TreeView->setCurrentItem(*it);
      return *it;
    }
  return nullptr;
}

//Runs a screenshot script on a fresh window, with its settings in a temporary folder:
//"TOOL OUTDIR LIBRARY.toq". Answers the exit code.
inline int RunShots(int argc, char** argv, const char* usage, bool loadBuiltIn,
                    const std::function<int(TMainForm&, TShots&)>& script) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir settings;
  TMainForm form(settings.filePath(QStringLiteral("tovik.ini")), loadBuiltIn, {QString::fromLocal8Bit(argv[2])});
  form.move(0, 0);
  form.show();
  TShots shots(form, out);
  TShots::Wait(1000);
  return script(form, shots);
}
