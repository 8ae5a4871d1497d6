// tovik-window-shots: takes the screenshots of docs/window, the window at its first-run size
// with the built-in library and a library of game records for the game information:
//
//   xvfb-run -a -s "-screen 0 1280x800x24" tovik-window-shots OUTDIR GAMES.toq
//
// GAMES.toq is tools/shots/games packed with tovik-pack.
#include "ShotTaker.h"

int main(int argc, char** argv) {
  return RunShots(argc, argv, "tovik-window-shots OUTDIR GAMES.toq", true, [](TMainForm& form, TShots& shots) {
    if (ShowFolder(form, QStringLiteral("死活入门")) == nullptr) {
      std::fprintf(stderr, "tovik-window-shots: the built-in library is missing\n");
      return 1;
    }
    form.Browser->SelectRow(6);
    shots.Shot(QStringLiteral("library-page"));
    shots.Open(6);
    shots.Shot(QStringLiteral("board-page"));

    form.TB_BackList->trigger();
    ShowFolder(form, QStringLiteral("对局"));
    shots.Open(0);
    // The dialog runs its own event loop: the shot is taken from inside it.
    QTimer::singleShot(1000, [&shots] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        shots.ShotOf(*box, QStringLiteral("info-dialog"));
        box->close();
      }
    });
    form.Menu_EditClick();  // as when the Edit menu opens
    form.Edit_GosInfo->trigger();
    TShots::Wait(500);
    return 0;
  });
}
