#pragma once

// Printable worksheets: a set of problems drawn as the board shows them, several to an A4 page,
// with a title line, page numbers and an answer key at the end, written as a PDF whose lines,
// stones and text are vector shapes and real text.

#include "GosItem.h"

#include <QString>

#include <string>
#include <vector>

// One problem for a sheet.
struct TSheetProblem {
  QString Name;
  std::string Sgf;  // the record's bytes, decoded by its own CA as the window does
};

// How a sheet is laid out.
struct TSheetOptions {
  QString Title;     // the folder's name, on every page
  int PerPage = 6;   // 4, 6, 9 or 12
};

//Whether a sheet can hold this many problems on a page.
bool SheetPerPageAllowed(int perPage);

//The problems among the records of a list of entries from first on (a folder's FirstChild, or a
//library's First), in order; games and folders are left out.
std::vector<TSheetProblem> ListProblems(const TGosItem* first);
//The problems among the given records, in order.
std::vector<TSheetProblem> ListProblems(const std::vector<const TGosItem*>& records);

//Write the worksheet and its answer key as an A4 PDF through a temporary file renamed at the
//end. False, with error set and nothing written at path, when it cannot be written.
bool WriteWorksheet(const QString& path, const std::vector<TSheetProblem>& problems, const TSheetOptions& options,
                    QString& error);

//How many pages the worksheet of count problems has before its answer key.
int SheetPages(int count, int perPage);
