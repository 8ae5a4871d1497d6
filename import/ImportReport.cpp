/*
 * Renders an import report as text, one pass over its file reports, in English or Chinese words. A
 * failed file gets its path, the reason, and its notes. Any other file also gets its encoding,
 * convention and counts lines, and the problems lacking a correct line. A closing total covers
 * every file.
 */
#include "ReportWords.h"

std::string ReportText(const TImportReport& report, TReportLanguage language) {
  const TReportWords& w = language == TReportLanguage::Chinese ? ChineseReportWords() : EnglishReportWords();
  std::string out;
  int files = 0;
  int unreadable = 0;
  int records = 0;
  int correct = 0;
  auto notes = [&](const TFileReport& f) {
    for (const TImportNote& n : f.Notes)
      out += w.NoteLabel + w.Note(n) + "\n";
  };
  for (const TFileReport& f : report.Files) {
    ++files;
    out += f.Path + "\n";
    // Failed files count as unreadable and add nothing to the record or correct-line totals.
    if (f.Failed()) {
      ++unreadable;
      // The line suffix is added only when the reader gave a positive error line.
      out += w.NotImportedLabel + w.Failure(f) + (f.ErrorLine > 0 ? w.AtLine(f.ErrorLine) : "") + "\n";
      notes(f);
      continue;
    }
    records += f.Records;
    correct += f.CorrectLines;
    out += w.EncodingLabel + f.Encoding + w.EncodingFound(f) + "\n";
    out += w.ConventionLabel + w.Convention(f) + "\n";
    out += w.Counts(f) + "\n";
    if (!f.NoCorrectLine.empty()) {
      out += w.NoCorrectLineLabel;
      for (std::size_t i = 0; i < f.NoCorrectLine.size(); ++i)
        out += (i > 0 ? w.NameSeparator : "") + f.NoCorrectLine[i];
      out += "\n";
    }
    notes(f);
  }
  out += w.Total(files, unreadable, records, correct, report.Cancelled) + "\n";
  return out;
}
