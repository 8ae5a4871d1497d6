#include "AnswerMarks.h"
#include "SgfImport.h"

namespace {

std::string EncodingLine(const TFileReport& f) {
  std::string s = f.Encoding;
  switch (f.Source) {
    case TCharsetSource::Ascii:
      break;
    case TCharsetSource::Bom:
      s += " (byte order mark)";
      break;
    case TCharsetSource::Declared:
      s += " (CA)";
      break;
    case TCharsetSource::Utf8:
      s += " (valid UTF-8)";
      break;
    case TCharsetSource::Detected:
      s += " (guessed, confidence " + std::to_string(f.Confidence) + ")";
      break;
  }
  if (f.Overruled)
    s += "; CA[" + f.Declared + "] overruled by the bytes";
  return s;
}

}  // namespace

std::string ReportText(const TImportReport& report) {
  std::string out;
  int files = 0;
  int unreadable = 0;
  int records = 0;
  int correct = 0;
  for (const TFileReport& f : report.Files) {
    ++files;
    out += f.Path + "\n";
    if (!f.Error.empty()) {
      ++unreadable;
      out += "  not imported: " + f.Error + (f.ErrorLine > 0 ? " (line " + std::to_string(f.ErrorLine) + ")" : "") +
             "\n";
      for (const std::string& n : f.Notes)
        out += "  note: " + n + "\n";
      continue;
    }
    records += f.Records;
    correct += f.CorrectLines;
    out += "  encoding: " + EncodingLine(f) + "\n";
    out += "  convention: " + ConventionNames(f.Conventions) + (f.FirstLine ? " (first line taken as the answer)" : "") +
           "\n";
    out += "  records: " + std::to_string(f.Records) + " (" + std::to_string(f.Problems) + " problems, " +
           std::to_string(f.Records - f.Problems) + " game records), correct lines: " +
           std::to_string(f.CorrectLines) + "\n";
    if (!f.NoCorrectLine.empty()) {
      out += "  problems with no correct line:";
      for (const std::string& n : f.NoCorrectLine)
        out += " " + n + ";";
      out.back() = '\n';
    }
    for (const std::string& n : f.Notes)
      out += "  note: " + n + "\n";
  }
  out += "Total: " + std::to_string(files) + " files, " + std::to_string(unreadable) + " not imported, " +
         std::to_string(records) + " records, " + std::to_string(correct) + " correct lines" +
         (report.Cancelled ? "; cancelled, nothing imported" : "") + "\n";
  return out;
}
