// Tovik: a Go problem trainer.
#include "MainForm.h"
#include "MessageBox.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tovik"));
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  int result = 0;
  {
    TMainForm form;
    // Library files named on the command line open as the open command opens them.
    for (const QString& path : QApplication::arguments().mid(1)) {
      QString error;
      if (!form.Browser->OpenLibraryFile(path, error))
        ShowMessage(&form, {path + QStringLiteral(": ") + error, QStringLiteral("Tovik"), QMessageBox::Warning,
                            QMessageBox::Ok});
    }
    form.show();
    result = QApplication::exec();
  }
  return result;
}
