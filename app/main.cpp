// Tovik: a Go problem trainer.
#include "MainForm.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tovik"));
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  // Without Qt's translations installed the dialogs stay in English.
  InstallQtTranslations();
  int result = 0;
  {
    // Library files named on the command line open as the open command opens them.
    TMainForm form(QString(), true, QApplication::arguments().mid(1));
    form.show();
    result = QApplication::exec();
  }
  return result;
}
