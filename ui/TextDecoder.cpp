#include "TextDecoder.h"

#include <QStringDecoder>

QString DecodeText(std::string_view bytes, std::string_view charset) {
  const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const QString name = QString::fromLatin1(charset.data(), static_cast<qsizetype>(charset.size())).trimmed();
  if (name.compare(u"UTF-8", Qt::CaseInsensitive) == 0 || name.compare(u"UTF8", Qt::CaseInsensitive) == 0)
    return QString::fromUtf8(raw);
  QStringDecoder decoder("GB18030");
  return decoder.isValid() ? QString(decoder(raw)) : QString::fromLatin1(raw);
}
