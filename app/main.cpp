// Tovik: a Go problem trainer.
#include "MainForm.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tovik"));
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  // Qt's dialogs in the program's language: dates and sizes in the Chinese manner, and their
  // texts translated when Qt's translations are installed (in English otherwise).
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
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
