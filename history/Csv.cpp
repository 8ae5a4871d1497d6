/*
 * Makes one CSV field: formula-like text gets a leading apostrophe, then the field is quoted,
 * inner quotes doubled, when commas, quotes, line breaks or edge spaces require it.
 */
#include "Csv.h"

QString CsvText(const QString& text) {
  QString field = text;
  if (!field.isEmpty()) {
    const QChar first = field.front();
    if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r')
      field.prepend(u'\'');
  }
  const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r') ||
                     (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
  if (!quote)
    return field;
  field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + field + u'"';
}
