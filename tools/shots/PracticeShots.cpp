// tovik-shots: takes the practice screenshots of docs/practice, the trainer running with its
// real pauses:
//
//   xvfb-run -a -s "-screen 0 1280x800x24" tovik-shots OUTDIR LIBRARY.toq
//
// LIBRARY.toq is tools/shots/library packed with tovik-pack.
#include "ShotTaker.h"

int main(int argc, char** argv) {
  return RunShots(argc, argv, "tovik-shots OUTDIR LIBRARY.toq", false, [](TMainForm& form, TShots& shots) {
    ShowFolder(form, QStringLiteral("基础练习"));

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
    form.TB_BackList->trigger();
    shots.Shot(QStringLiteral("07-list-mark"));

    // A wrong answer, refuted from the record.
    shots.Open(1);
    shots.ShotLater(QStringLiteral("08-wrong-move"), 1300);
    shots.ShotLater(QStringLiteral("09-refutation"), 1000 + 900);
    shots.ShotLater(QStringLiteral("10-failure-picture"), 1000 + 1200 + 500);
    shots.Press("sa");
    form.TB_BackList->trigger();
    shots.Shot(QStringLiteral("11-list-wrong"));

    // A test round over the folder: right, wrong, right, and its summary.
    shots.Open(0);
    form.TB_TestAnswer->trigger();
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
  });
}
