/*
 * Manages the folder of kept library files. SafeStem and NewPath turn a collection name into an
 * unused path inside the folder, and Save writes through QSaveFile. Files and Remove list and
 * delete only files with the .toq suffix in that folder.
 */
#include "ImportedLibraries.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".toq");
constexpr int kMaxStem = 60;

}  // namespace

QString TImportedLibraries::DefaultFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("imported"));
}

// Example: "a/b:c" gives "a_b_c"; a name of only spaces is emptied by the trim and gives "导入".
QString TImportedLibraries::SafeStem(const QString& name) {
  QString stem;
  for (const QChar c : name) {
    // The limit counts characters already added, so the stem holds at most 60 before trimming.
    if (stem.size() >= kMaxStem)
      break;
    // Surrogate halves would be cut apart by the length limit; letters outside the basic
    // plane are rare in collection names.
    const bool kept = (c.isLetterOrNumber() && !c.isSurrogate()) || c == u' ' || c == u'-' || c == u'_' ||
                      c == u'(' || c == u')';
    stem += kept ? c : QChar(u'_');
  }
  stem = stem.trimmed();
  return stem.isEmpty() ? QStringLiteral("导入") : stem;
}

QString TImportedLibraries::NewPath(const QString& name) const {
  const QDir dir(FFolder);
  const QString stem = SafeStem(name);
  QString path = dir.filePath(stem + kSuffix);
  // Example: if "Go.toq" exists, it tries "Go (2).toq", then "Go (3).toq", until one is free.
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(kSuffix));
  return path;
}

bool TImportedLibraries::Save(const QString& path, const QByteArray& bytes, QString& error) const {
  if (!QDir().mkpath(FFolder)) {
    error = QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(FFolder));
    return false;
  }
  QSaveFile file(path);
  // On any failure the QSaveFile is not committed, so its temporary file is discarded and no
  // partial file replaces path.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

QStringList TImportedLibraries::Files() const {
  QFileInfoList files = QDir(FFolder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files);
  // Stable, so files with equal times keep the directory's listing order.
  std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() < b.lastModified();
  });
  QStringList paths;
  for (const QFileInfo& file : files)
    paths << file.absoluteFilePath();
  return paths;
}

bool TImportedLibraries::Remove(const QString& path) const {
  const QFileInfo file(path);
  // Refuses paths outside the folder or without the suffix, so no other file can be deleted
  // through this method.
  if (file.absolutePath() != QFileInfo(FFolder).absoluteFilePath() || !path.endsWith(kSuffix))
    return false;
  return QFile::remove(path);
}
