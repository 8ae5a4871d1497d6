#pragma once

// The program's resources by type and name, compared without regard to case ("MOVE", "move").
// Nothing else spells resource paths.

#include <QString>
#include <QStringView>
#include <QUrl>

#include <stdexcept>

// A resource the program needs is missing or cannot be decoded.
class TResourceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

//The Qt resource path of the resource name of type type, or the empty text when there is none.
QString ResourcePath(QStringView type, QStringView name);

//The same, throwing TResourceError when there is none.
QString ResourcePathOrFail(QStringView type, QStringView name);

//The URL of the resource, for Qt classes that read URLs; an empty URL when there is none.
QUrl ResourceUrl(QStringView type, QStringView name);
