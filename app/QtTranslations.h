#pragma once

// Qt's own dialogs (file, font, the buttons of message boxes) in the program's language.

#include <QString>

class QTranslator;

//Install Qt's Chinese translations from folder (Qt's translations folder when empty); the
//translator belongs to the application. Nil, with Qt's English left, when they are not there.
QTranslator* InstallQtTranslations(const QString& folder = QString());
