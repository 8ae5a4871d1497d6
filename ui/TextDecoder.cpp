/*
 * Decodes raw record bytes to QString: as UTF-8 when the charset names it, otherwise as GB18030,
 * falling back to Latin-1 when that codec is unavailable.
 */
#include "TextDecoder.h"

#include <QStringDecoder>

bool NamesUtf8(std::string_view charset) {
  // Surrounding spaces are trimmed, so " utf8 " matches.
  const QString name = QString::fromLatin1(charset.data(), static_cast<qsizetype>(charset.size())).trimmed();
  return name.compare(u"UTF-8", Qt::CaseInsensitive) == 0 || name.compare(u"UTF8", Qt::CaseInsensitive) == 0;
}

QString DecodeText(std::string_view bytes, std::string_view charset) {
  const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (NamesUtf8(charset))
    return QString::fromUtf8(raw);
  QStringDecoder decoder("GB18030");
  return decoder.isValid() ? QString(decoder(raw)) : QString::fromLatin1(raw);
}
