#pragma once

// The words of the import report in one language. The report is walked once, in ReportText;
// each language only says how each part reads.

#include "SgfImport.h"

#include <string>

struct TReportWords {
  // The line labels, each with its two leading spaces and its colon.
  const char* EncodingLabel;
  const char* ConventionLabel;
  const char* NotImportedLabel;
  const char* NoCorrectLineLabel;
  const char* NoteLabel;
  // Between the names of problems without a correct line.
  const char* NameSeparator;
  //What follows the encoding's name: how it was found, and a CA the bytes contradicted.
  std::string (*EncodingFound)(const TFileReport& f);
  //Why f was not imported, with the reader's or the system's detail where it has one.
  std::string (*Failure)(const TFileReport& f);
  //Where the reason was found, after it.
  std::string (*AtLine)(int line);
  //One repair.
  std::string (*Note)(const TImportNote& note);
  //The conventions found and whether the first lines were taken as answers.
  std::string (*Convention)(const TFileReport& f);
  //The counts line, indented: records, problems, games and correct lines.
  std::string (*Counts)(const TFileReport& f);
  //The last line, without its newline.
  std::string (*Total)(int files, int unreadable, int records, int correct, bool cancelled);
};

//The report's words in English, as the packing tool prints them.
const TReportWords& EnglishReportWords();
//The report's words in Chinese, as the window shows them.
const TReportWords& ChineseReportWords();
