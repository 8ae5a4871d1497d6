#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// Writes the generated files below ui/resources and remembers each one with its resource
// alias, so the resource list is written from exactly what was generated.
class TArtWriter {
public:
  explicit TArtWriter(QString resourceDir);

  // Saves image as PNG at the path relative to the resource folder and lists it under alias.
  void SavePng(const QString& path, const QImage& image, const QString& alias);
  // Writes a text file and lists it under alias.
  void SaveText(const QString& path, const QByteArray& text, const QString& alias);
  // Lists a file made by another tool (the sounds) that must already exist.
  void AddExisting(const QString& path, const QString& alias);
  // Writes tovik.qrc listing every file above in the order given.
  void SaveQrc();

  // True when every write succeeded.
  bool Ok() const { return Good; }

private:
  QString Dir;
  std::vector<std::pair<QString, QString>> Entries; // alias, path
  bool Good = true;
};
