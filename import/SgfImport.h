#pragma once

// Importing SGF files and folders from the wild into a library: every text becomes UTF-8 with
// CA[UTF-8], every game tree a record, and every answer convention KEY. Source files are only
// ever read.

#include "ImportCharset.h"
#include "TOQFile.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The learner's choices.
struct TImportOptions {
  // Where a file marks no answers: its first line of each problem is the answer. Otherwise its
  // records are kept as game records.
  bool FirstLineAnswers = false;
  // Called after each file with how many are done of how many; answering false cancels.
  std::function<bool(std::size_t done, std::size_t total)> Progress;
};

// Why a file was not imported. The report words each reason in the reader's language.
enum class TImportFailure {
  None,              // imported
  Binary,            // the text holds a zero byte
  NoGameTree,        // the text holds no '('
  Damaged,           // the SGF reader refused the text; Detail says why
  FolderUnreadable,  // a folder could not be listed; Detail is the system's message
  FileUnopenable,    // the file could not be opened
  FileUnreadable,    // the file could not be read to its end
};

// What was repaired or skipped in a file that was imported all the same.
enum class TImportNoteKind {
  Undecodable,  // Count bytes no encoding could decode, the first at Line of the file's bytes
  UnclosedTree, // the text ends inside the game tree opened at Line
};

// One repair, with its numbers; the report words it.
struct TImportNote {
  TImportNoteKind Kind = TImportNoteKind::Undecodable;
  std::size_t Count = 0;
  int Line = 0;
};

// What became of one file.
struct TFileReport {
  std::string Path;                   // as given, or relative to the folder imported
  TImportFailure Failure = TImportFailure::None;  // why the file could not be read
  std::string Detail;                 // the reader's or the system's words on Failure, if any
  int ErrorLine = 0;                  // the line the reason was found at
  std::string Encoding;
  TCharsetSource Source = TCharsetSource::Ascii;
  int Confidence = -1;                // when the encoding was guessed
  std::string Declared;               // the file's CA
  bool Overruled = false;             // the bytes contradicted Declared
  std::size_t Replaced = 0;           // bytes no encoding could decode
  unsigned Conventions = 0;           // TMarkConvention bits found
  bool FirstLine = false;             // unmarked, and the first lines were taken as answers
  int Records = 0;
  int Problems = 0;                   // the records that are problems; the others are games
  int CorrectLines = 0;
  std::vector<std::string> NoCorrectLine;  // names of problems without a correct line
  std::vector<TImportNote> Notes;          // what was repaired or skipped

  //Whether the file could not be imported.
  bool Failed() const { return Failure != TImportFailure::None; }
};

// What an import did.
struct TImportReport {
  std::vector<TFileReport> Files;
  bool Cancelled = false;
};

// One record made from a file.
struct TImportedRecord {
  std::string Name;  // UTF-8
  std::string Sgf;   // UTF-8 with CA[UTF-8]
  bool Problem = true;
};

//Import one file's bytes: each game tree a record named stem, or "stem 1", "stem 2"... when
//there are several. Never throws for bad bytes: an unreadable text gives no record and a report
//with its Error.
TFileReport ImportSgfText(std::string_view raw, std::string_view stem, const TImportOptions& options,
                          std::vector<TImportedRecord>& records);

//Import files and folders into library: one folder given alone gives its contents, otherwise
//every folder becomes a folder and every file its records, in natural name order (folders
//first), folders read recursively and kept, those without any record left out. One bad file
//never stops the others. False, with library untouched, when options.Progress cancelled.
bool ImportSgfPaths(const std::vector<std::filesystem::path>& paths, TTOQFile& library, TImportReport& report,
                    const TImportOptions& options = {});

//A record or folder name for the library, which holds GB18030 (a superset of GBK): UTF-8 is
//converted and cut to 255 bytes; a name that is not UTF-8 is kept as its bytes.
std::string LibraryName(std::string_view name);

// The languages the report is written in: English for the tool, Chinese for the window.
enum class TReportLanguage { English, Chinese };

//The report as plain UTF-8 text in language, one block per file, for the tool and the window's
//dialog.
std::string ReportText(const TImportReport& report, TReportLanguage language = TReportLanguage::English);
