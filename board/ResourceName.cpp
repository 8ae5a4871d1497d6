/*
 * Maps a resource type and name to a path in the Qt resource tree, trying the lower-cased path
 * first and then a case-insensitive search; ResourcePathOrFail turns an empty answer into a
 * TResourceError.
 */
#include "ResourceName.h"

#include <QDir>
#include <QFileInfo>

QString ResourcePath(QStringView type, QStringView name) {
  if (type.isEmpty() || name.isEmpty())
    return {};
  // Resources are stored under lower-case aliases; look further only when one was not.
  const QString folder = QStringLiteral(":/") + type.toString().toLower();
  const QString direct = folder + QLatin1Char('/') + name.toString().toLower();
  if (QFileInfo(direct).isFile())
    return direct;
  const QDir root(QStringLiteral(":/"));
  // Every top-level folder matching type regardless of case is searched in entryList's order, and
  // the first file matching name wins.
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
