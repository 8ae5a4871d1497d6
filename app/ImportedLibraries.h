#pragma once

// The folder where imported collections are kept as library files, one file each, so that they
// come back at the next start. Names are made here from a collection's name, never used as
// given, so that no file can land outside the folder.

#include <QString>
#include <QStringList>

#include <utility>

class TImportedLibraries {
public:
  //The folder "imported" in the user's data folder.
  static QString DefaultFolder();
  //Works in folder, which may not exist yet.
  explicit TImportedLibraries(QString folder) : FFolder(std::move(folder)) {}

  const QString& Folder() const { return FFolder; }
  //A file name stem holding only letters, digits, spaces and "-_()", at most 60 characters
  //and never empty, made from name.
  static QString SafeStem(const QString& name);
  //A path in the folder for a new library named after name, that no file holds yet.
  QString NewPath(const QString& name) const;
  //Write bytes to path through a temporary file renamed at the end, making the folder first;
  //false, with error set and no file left, when it cannot be written.
  bool Save(const QString& path, const QByteArray& bytes, QString& error) const;
  //The library files kept, oldest first.
  QStringList Files() const;
  //Delete a kept file; false when path is not a library file in the folder.
  bool Remove(const QString& path) const;

private:
  QString FFolder;
};
