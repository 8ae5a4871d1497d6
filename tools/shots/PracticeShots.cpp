// tovik-shots: takes the practice screenshots of docs/practice with ImageMagick's import, under
// a real X server (xvfb-run), the trainer running with its real pauses:
//
//   xvfb-run -a -s "-screen 0 1280x800x24" tovik-shots OUTDIR LIBRARY.toq
//
// LIBRARY.toq is tools/shots/library packed with tovik-pack. Shots of what shows during a
// pause are taken by an import started before the press and waiting in the background.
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

namespace {

class TShots {
public:
  TShots(TMainForm& form, const QString& folder) : FForm(form), FFolder(folder) {}

  static void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  QString Command(const QString& name) const {
    const QRect r = FForm.frameGeometry();
    return QStringLiteral("import -window root -crop %1x%2+%3+%4 '%5'")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y())
        .arg(QDir(FFolder).filePath(name + QStringLiteral(".png")));
  }

  void Shot(const QString& name) const {
    Wait(300);
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), Command(name)});
  }

  // A shot taken after ms while the thread is busy (in a pause or a message box).
  void ShotLater(const QString& name, int ms) const {
    QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep %1; %2")
                                                                             .arg(ms / 1000.0)
                                                                             .arg(Command(name))});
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
  TMainForm& FForm;
  QString FFolder;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tovik-shots OUTDIR LIBRARY.toq\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir settings;
  TMainForm form(settings.filePath(QStringLiteral("tovik.ini")), false, {QString::fromLocal8Bit(argv[2])});
  form.move(0, 0);
  form.show();
  TShots shots(form, out);
  TShots::Wait(1000);
  for (QTreeWidgetItemIterator it(form.TreeView); *it != nullptr; ++it)
    if ((*it)->text(0) == QStringLiteral("基础练习")) {
      (*it)->parent()->setExpanded(true);
      form.TreeView->setCurrentItem(*it);
    }

  // One problem, solved: the computer answers, and after the correct end shows its second
  // defence.
  shots.Open(0);
  shots.Shot(QStringLiteral("01-opening"));
  shots.ShotLater(QStringLiteral("02-learners-move"), 1300);
  shots.Press("da");
  shots.Shot(QStringLiteral("03-computers-answer"));
  shots.Press("ab");
  shots.Shot(QStringLiteral("04-second-defence"));
  shots.ShotLater(QStringLiteral("05-success-picture"), 1000 + 600 + 500);
  shots.Press("aa");
  shots.Shot(QStringLiteral("06-solved"));
  form.Controls.TB_BackList->trigger();
  shots.Shot(QStringLiteral("07-list-mark"));

  // A wrong answer, refuted from the record.
  shots.Open(1);
  shots.ShotLater(QStringLiteral("08-wrong-move"), 1300);
  shots.ShotLater(QStringLiteral("09-refutation"), 1000 + 900);
  shots.ShotLater(QStringLiteral("10-failure-picture"), 1000 + 1200 + 500);
  shots.Press("sa");
  form.Controls.TB_BackList->trigger();
  shots.Shot(QStringLiteral("11-list-wrong"));

  // A test round over the folder: right, wrong, right, and its summary.
  shots.Open(0);
  form.Controls.TB_TestAnswer->trigger();
  shots.Shot(QStringLiteral("12-test-round"));
  for (const char* point : {"da", "ab", "aa", "sa", "ds", "ar"})
    shots.Press(point);
  shots.ShotLater(QStringLiteral("13-test-summary"), 1000 + 600 + 1000 + 800);
  QTimer::singleShot(1000 + 600 + 1000 + 2500, [] {
    if (QWidget* box = QApplication::activeModalWidget())
      box->close();
  });
  shots.Press("as");
  TShots::Wait(500);
  return 0;
}
