/*
 * Writes generated files under one resource folder and records each alias and relative path in
 * call order; SaveQrc then writes the resource list from those records. A failed write or missing
 * file is printed to stderr and clears Good, but work goes on, so one run reports every problem.
 */
#include "ArtWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

TArtWriter::TArtWriter(QString resourceDir) : Dir(std::move(resourceDir)) {}

namespace {

bool WriteFile(const QString& fullPath, const QByteArray& bytes)
{
  // Creates any missing parent folders before opening the file.
  QDir().mkpath(QFileInfo(fullPath).absolutePath());
  QFile file(fullPath);
  // False when the file cannot be opened or fewer bytes are written than given.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void Complain(const QString& what)
{
  std::fprintf(stderr, "tovik-art: %s\n", qPrintable(what));
}

} // namespace

void TArtWriter::SavePng(const QString& path, const QImage& image, const QString& alias)
{
  const QString full = Dir + '/' + path;
  QDir().mkpath(QFileInfo(full).absolutePath());
  if (!image.save(full, "PNG")) {
    Complain("cannot write " + full);
    Good = false;
  }
  // The entry is recorded even when saving failed, so the list stays complete and Ok() reports the
  // failure.
  Entries.emplace_back(alias, path);
}

void TArtWriter::SaveText(const QString& path, const QByteArray& text, const QString& alias)
{
  if (!WriteFile(Dir + '/' + path, text)) {
    Complain("cannot write " + Dir + '/' + path);
    Good = false;
  }
  Entries.emplace_back(alias, path);
}

void TArtWriter::AddExisting(const QString& path, const QString& alias)
{
  if (!QFileInfo::exists(Dir + '/' + path)) {
    // Only checks that the file exists; its contents are not read.
    Complain("missing " + Dir + '/' + path + " (run tools/sounds/make-sounds.sh)");
    Good = false;
  }
  Entries.emplace_back(alias, path);
}

void TArtWriter::SaveQrc()
{
  QByteArray text = "<!DOCTYPE RCC>\n<!-- Written by tovik-art (tools/art); regenerate rather than edit. -->\n"
                    "<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const auto& [alias, path] : Entries)
    text += "  <file alias=\"" + alias.toLower().toUtf8() + "\">" + path.toUtf8() + "</file>\n";
  text += "</qresource>\n</RCC>\n";
  if (!WriteFile(Dir + "/tovik.qrc", text)) {
    Complain("cannot write " + Dir + "/tovik.qrc");
    Good = false;
  }
}
