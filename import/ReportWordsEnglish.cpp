/*
 * Supplies the English wording of the import report, entry for entry like the Chinese table. The
 * folder tests search the report text for these exact phrases, so changing wording or spacing here
 * means changing them too.
 */
#include "AnswerMarks.h"
#include "ReportWords.h"

namespace {

std::string EncodingFound(const TFileReport& f) {
  std::string s;
  switch (f.Source) {
    case TCharsetSource::Ascii:
      break;
    case TCharsetSource::Bom:
      s = " (byte order mark)";
      break;
    case TCharsetSource::Declared:
      s = " (CA)";
      break;
    case TCharsetSource::Utf8:
      s = " (valid UTF-8)";
      break;
    case TCharsetSource::Detected:
      s = " (guessed, confidence " + std::to_string(f.Confidence) + ")";
      break;
  }
  // Appended after any source text, so an overruled UTF-8 file reads "(valid UTF-8); CA[GB2312]
  // overruled by the bytes".
  if (f.Overruled)
    s += "; CA[" + f.Declared + "] overruled by the bytes";
  return s;
}

std::string Failure(const TFileReport& f) {
  switch (f.Failure) {
    case TImportFailure::None:
      break;
    case TImportFailure::Binary:
      return "binary data, not SGF text";
    case TImportFailure::NoGameTree:
      return "no SGF game tree: the text holds no \"(\"";
    case TImportFailure::Damaged:
      // Passes the reader's own message through unchanged, unlike the Chinese table, which gives a
      // fixed verdict.
      return f.Detail;
    case TImportFailure::FolderUnreadable:
      return "cannot read the folder: " + f.Detail;
    case TImportFailure::FileUnopenable:
      return "cannot open the file";
    case TImportFailure::FileUnreadable:
      return "cannot read the file";
  }
  return {};
}

std::string Note(const TImportNote& n) {
  switch (n.Kind) {
    case TImportNoteKind::Undecodable:
      return std::to_string(n.Count) + " bytes could not be decoded and show as \xEF\xBF\xBD (the first at line " +
             std::to_string(n.Line) + ")";
    case TImportNoteKind::UnclosedTree:
      return "the text ends inside the game tree opened at line " + std::to_string(n.Line) + "; read as far as it goes";
  }
  return {};
}

std::string Counts(const TFileReport& f) {
  // Games are derived as Records minus Problems, so 1 record with 1 problem reads "(1 problems, 0
  // game records)".
  return "  records: " + std::to_string(f.Records) + " (" + std::to_string(f.Problems) + " problems, " +
         std::to_string(f.Records - f.Problems) + " game records), correct lines: " + std::to_string(f.CorrectLines);
}

std::string Total(int files, int unreadable, int records, int correct, bool cancelled) {
  return "Total: " + std::to_string(files) + " files, " + std::to_string(unreadable) + " not imported, " +
         std::to_string(records) + " records, " + std::to_string(correct) + " correct lines" +
         (cancelled ? "; cancelled, nothing imported" : "");
}

}  // namespace

const TReportWords& EnglishReportWords() {
  // Built once, on the first call, and returned by reference. The entries are taken by position:
  // prefixes first, then the separator, then the wording functions.
  static const TReportWords kWords{
      "  encoding: ",
      "  convention: ",
      "  not imported: ",
      "  problems with no correct line: ",
      "  note: ",
      "; ",
      EncodingFound,
      Failure,
      [](int line) { return " (line " + std::to_string(line) + ")"; },
      Note,
      [](const TFileReport& f) {
        // The zero case is left to ConventionNames, and the folder test expects "convention: none"
        // for an unmarked file.
        return ConventionNames(f.Conventions) + (f.FirstLine ? " (first line taken as the answer)" : "");
      },
      Counts,
      Total,
  };
  return kWords;
}
