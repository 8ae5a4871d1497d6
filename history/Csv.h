#pragma once

// CSV fields as spreadsheet programs read them.

#include <QString>

//The field quoted when it holds a comma, a quote, a line break or spaces at its ends (quotes
//doubled); text that a spreadsheet would take for a formula (starting with = + - @, a tab or a
//carriage return) is prefixed with ' first.
QString CsvText(const QString& text);
