#pragma once

// What the comment box shows of a comment. A text box lays a long unbroken line out in time that
// grows much faster than its length, so a huge comment is shown cut short, with a word saying
// so; the record keeps the whole comment.

#include <QString>

inline constexpr int kCommentShown = 20000;  // characters of a comment the box shows
inline constexpr int kLineShown = 5000;      // characters of one line the box shows

//The comment as the box shows it: every line cut after kLineShown characters and the whole
//after kCommentShown, each cut marked; a comment within both is shown as it is.
QString ShownComment(const QString& comment);
