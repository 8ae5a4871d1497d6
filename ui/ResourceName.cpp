#include "ResourceName.h"

#include "TovikResources.h"

#include <QDir>
#include <QFileInfo>

QString ResourcePath(QStringView type, QStringView name) {
  // Every lookup goes through here, so no caller has to register the resources first.
  [[maybe_unused]] static const bool registered = (TovikInitResources(), true);
  // A name is one entry of its type's folder, never a path into another.
  auto plain = [](QStringView part) {
    return !part.isEmpty() && !part.contains(u'/') && !part.contains(u'\\');
  };
  if (!plain(type) || !plain(name))
    return {};
  // Resources are stored under lower-case aliases; look further only when one was not.
  const QString folder = QStringLiteral(":/") + type.toString().toLower();
  const QString direct = folder + QLatin1Char('/') + name.toString().toLower();
  if (QFileInfo(direct).isFile())
    return direct;
  const QDir root(QStringLiteral(":/"));
  for (const QString& t : root.entryList(QDir::Dirs)) {
    if (t.compare(type, Qt::CaseInsensitive) != 0)
      continue;
    const QDir dir(QStringLiteral(":/") + t);
    for (const QString& n : dir.entryList(QDir::Files))
      if (n.compare(name, Qt::CaseInsensitive) == 0)
        return dir.filePath(n);
  }
  return {};
}

QString ResourcePathOrFail(QStringView type, QStringView name) {
  QString path = ResourcePath(type, name);
  if (path.isEmpty())
    throw TResourceError("Resource not found: " + type.toString().toStdString() + "/" +
                         name.toString().toStdString());
  return path;
}

QUrl ResourceUrl(QStringView type, QStringView name) {
  const QString path = ResourcePath(type, name);
  return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}
