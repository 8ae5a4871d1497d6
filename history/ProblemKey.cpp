/*
 * Derives a problem's key by hashing its record text with SHA-1.
 */
#include "ProblemKey.h"

#include <QCryptographicHash>

QString ProblemKey(const QByteArray& recordText) {
  return QString::fromLatin1(QCryptographicHash::hash(recordText, QCryptographicHash::Sha1).toHex());
}
