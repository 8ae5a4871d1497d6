#pragma once

// The key a problem is known by in the history.

#include <QByteArray>
#include <QString>

//The SHA-1 of the record's bytes as 40 hexadecimal digits: the same text gives the same key
//wherever the record lives and whatever it is called.
QString ProblemKey(const QByteArray& recordText);
