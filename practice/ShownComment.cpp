/*
 * Builds a shortened copy of a comment line by line, and returns the untouched comment whenever no
 * cut was needed.
 */
#include "ShownComment.h"

QString ShownComment(const QString& comment) {
  QString shown;
  bool cut = false;
  qsizetype from = 0;
  // The loop also stops once kCommentShown characters are gathered. The bound from <= size lets a
  // trailing newline yield a final empty line.
  while (from <= comment.size() && shown.size() < kCommentShown) {
    qsizetype end = comment.indexOf(QLatin1Char('\n'), from);
    if (end < 0)
      end = comment.size();
    const qsizetype length = end - from;
    if (length > kLineShown) {
      shown += QStringView(comment).mid(from, kLineShown);
      shown += QStringLiteral("……");
      cut = true;
    } else {
      shown += QStringView(comment).mid(from, length);
    }
    if (end < comment.size())
      shown += QLatin1Char('\n');
    from = end + 1;
  }
  // If from is still within the comment, lines were left unread.
  if (shown.size() > kCommentShown || from <= comment.size()) {
    shown.truncate(kCommentShown);
    cut = true;
  }
  if (!cut)
    return comment;
  return shown + QStringLiteral("\n（注释过长，只显示了一部分）");
}
