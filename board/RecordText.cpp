/*
 * Turns a record's raw bytes into text, choosing the encoding from the root's CA property, trimmed
 * and compared without regard to case.
 */
#include "RecordText.h"

#include <QStringDecoder>

QString RecordText(const TGoKernel& kernel, std::string_view bytes) {
  const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const QString charset = QString::fromLatin1(GetPropText(kernel.Root, "CA")).trimmed();
  if (charset.compare(u"UTF-8", Qt::CaseInsensitive) == 0 || charset.compare(u"UTF8", Qt::CaseInsensitive) == 0)
    return QString::fromUtf8(raw);
  QStringDecoder decoder("GB18030");
  // Without a GB18030 decoder on the platform, each byte becomes one Latin-1 character.
  return decoder.isValid() ? QString(decoder(raw)) : QString::fromLatin1(raw);
}
