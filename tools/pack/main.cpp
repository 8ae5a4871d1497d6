// tovik-pack: folders of SGF files into a Tovik library file (.toq), and back.
#include "Charset.h"
#include "Pack.h"
#include "SgfImport.h"
#include "TOQWriter.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Printed as it stands for -h or --help, on standard output with exit status 0.
const char kHelp[] = R"(Usage:
  tovik-pack DIR -o FILE.toq [--depfile FILE.d] [-v]
  tovik-pack --list FILE.toq
  tovik-pack --extract FILE.toq DIR
  tovik-pack --import DIR_OR_FILES... -o FILE.toq [--first-line-answers] [--report FILE]

Packs a folder of SGF files into a Tovik library file, lists a library, or
writes a library back out as folders and SGF files.

Packing (tovik-pack DIR -o FILE.toq):
  The contents of DIR become the top level of the library. Every sub-folder
  becomes a folder and every *.sgf file (any case of the extension) a record,
  to any depth; empty folders are kept. A record's name is its file name
  without ".sgf"; a folder's name is the folder's name. Names beginning with
  "." are skipped, as are symbolic links to folders and files of other kinds.

  Order: in each folder, the sub-folders come first, then the records, each in
  natural name order: digits compare as numbers ("2" before "10"), ASCII
  letters without regard to case, Chinese characters in GBK order (pinyin
  order for the common ones). Begin names with numbers ("1 入门", "2 初级")
  to set an order of your own.

  Record type: records are problems (type 1). In a folder that holds a file
  named "tovik-games" (or "tovik-games.txt"), records are game records
  (type 0) instead: all of them when the file is empty, otherwise only those
  whose names it lists, one per line. Sub-folders are not affected.

  Encoding: names and texts are stored in GBK, as the program expects.
  - A text starting with a UTF-8 byte order mark is UTF-8 (the mark is
    dropped). Otherwise the root's CA property decides (UTF-8, or GB2312/GBK/
    GB18030/CP936 for GBK; other charsets are refused); without CA, valid
    UTF-8 is taken as UTF-8 and anything else as GBK.
  - Plain ASCII texts and GBK texts are stored byte for byte.
  - UTF-8 texts are converted to GBK, and the root's CA is set to "gb2312"
    (or "GBK" when a character lies outside GB2312): an existing first CA
    value is replaced, otherwise CA[...] is added after the root's first
    property. Where a character's second GBK byte is ']' or '\', a backslash
    is put before it so the SGF reader keeps it in the text. Nothing else in
    the text changes.
  - A character that has no GBK form stops the tool, naming file and line.
  The same input always gives the same bytes. The output is written to a
  temporary file beside FILE.toq and renamed into place.

  -o, --output FILE   the library file to write (required)
  --depfile FILE      also write a make-style dependency file listing every
                      folder and file read (for build systems); a name that
                      holds a line break cannot be listed and stops the tool
  -v, --verbose       print what was packed

Listing (tovik-pack --list FILE.toq):
  Prints the folders and records, each record with its type and text size,
  then the totals.

Extracting (tovik-pack --extract FILE.toq DIR):
  Writes the folders and records under DIR, which must not exist or be empty.
  Texts are written byte for byte as stored; names become UTF-8 file names.
  Folders of game records get a "tovik-games" file. Packing the result again
  gives the same library file byte for byte. DIR appears complete or not at
  all.

Importing (tovik-pack --import DIR_OR_FILES... -o FILE.toq):
  Reads SGF files as they come from the wild, as the trainer's import does.
  One folder gives its contents; several files or folders each become a
  record or folder. Folders are read recursively and kept. Each game tree of
  a file is a record ("name 1", "name 2"... when there are several).
  Texts are decoded (BOM, an honest CA, UTF-8, else ICU's detector) and
  stored as UTF-8 with CA[UTF-8]. Answer marks (KEY, RIGHT, Correct, "+" or
  "[OK]", 正解/失败, TE/GB, BM/WV) become KEY at the end of every correct
  line. Files that mark nothing become game records, or with
  --first-line-answers problems whose first line is the answer. A file
  that cannot be read is reported and skipped. The report goes to standard
  output, or to FILE with --report. Source files are never changed.

Exit status: 0 success, 1 failure (the message says which file and why),
2 wrong usage.
)";

// Every usage error goes to standard error with a pointer to --help and exit status 2, apart from
// the 1 that main gives for failures.
int Usage(const std::string& message) {
  std::cerr << "tovik-pack: " << message << "\nTry 'tovik-pack --help'.\n";
  return 2;
}

// Each warning gets its own line on standard error, after the tool's name.
void PrintWarnings(const TWarnings& warnings) {
  for (const std::string& w : warnings)
    std::cerr << "tovik-pack: warning: " << w << "\n";
}

int Pack(const fs::path& dir, const fs::path& output, const std::optional<fs::path>& depfile, bool verbose) {
  TCharsets charsets;
  TTOQFile library;
  TWarnings warnings;
  std::vector<fs::path> inputs;
  std::error_code ec;
  // Checked before the folder is walked, so an output that is a folder is refused before any
  // packing; with ec, an error in the check counts as not a folder.
  if (fs::is_directory(output, ec))
    throw EPackError("cannot write " + output.string() + ": it is a folder");
  // Inputs are gathered only when a depfile is asked for; otherwise the null pointer tells
  // PackFolder not to record them.
  PackFolder(dir, library, charsets, warnings, depfile ? &inputs : nullptr);
  // Warnings are printed before anything is written, so they appear even when a later step throws.
  PrintWarnings(warnings);
  // The dependency text is made before the library is written, so a refused name throws while no
  // output file has been touched.
  const std::string dependencies = depfile ? DepfileText(output, inputs) : std::string();  // may refuse a name
  // The library is streamed through the sink into the temporary file, and size is the byte count
  // WriteFileAtomically answers.
  const std::size_t size =
      WriteFileAtomically(output, [&library](const TByteSink& sink) { WriteTOQ(library, sink); });
  // The depfile is written only after the library is in place; if the library write throws, no
  // depfile is written.
  if (depfile)
    WriteFileAtomically(*depfile, dependencies);
  if (verbose) {
    // The record total adds only problems and game records; OtherRecords are left out of this
    // line.
    const TLibraryCounts n = CountLibrary(library);
    std::cout << "Packed " << n.Folders << " folders and " << n.Problems + n.Games << " records (" << n.Problems
              << " problems, " << n.Games << " game records) into " << output.string() << " (" << size
              << " bytes)\n";
  }
  return 0;
}

int Import(const std::vector<std::string>& operands, const fs::path& output, bool firstLine,
           const std::optional<fs::path>& reportFile) {
  std::error_code ec;
  if (fs::is_directory(output, ec))
    throw EPackError("cannot write " + output.string() + ": it is a folder");
  std::vector<fs::path> paths;
  // All operands are checked before any import. A path whose existence cannot be checked sets ec,
  // and exists then answers false, so it is reported as missing too.
  for (const std::string& o : operands) {
    if (!fs::exists(o, ec))
      throw EPackError("cannot read " + o + ": no such file or folder");
    paths.emplace_back(o);
  }
  TTOQFile library;
  TImportReport report;
  TImportOptions options;
  options.FirstLineAnswers = firstLine;
  // The library is written before the report, so a failure writing the library leaves the report
  // unwritten.
  ImportSgfPaths(paths, library, report, options);
  WriteFileAtomically(output, [&library](const TByteSink& sink) { WriteTOQ(library, sink); });
  const std::string text = ReportText(report);
  // With --report the text replaces that file atomically; otherwise it goes to standard output.
  if (reportFile)
    WriteFileAtomically(*reportFile, text);
  else
    std::cout << text;
  return 0;
}

int List(const fs::path& file) {
  TCharsets charsets;
  TTOQFile library;
  ReadLibraryFile(file, library);
  ListLibrary(library, std::cout, charsets);
  // Flushing and then testing the stream turns a failed write to standard output into an
  // EPackError and exit status 1, not a silent success.
  std::cout.flush();
  if (!std::cout)
    throw EPackError("cannot write the listing");
  return 0;
}

int Extract(const fs::path& file, const fs::path& dir) {
  TCharsets charsets;
  TTOQFile library;
  TWarnings warnings;
  ReadLibraryFile(file, library);
  // Warnings gathered before a failure are printed before the exception is rethrown to main, so
  // they come before its error message.
  try {
    ExtractLibrary(library, dir, charsets, warnings);
  } catch (...) {
    PrintWarnings(warnings);
    throw;
  }
  PrintWarnings(warnings);
  return 0;
}

int Run(int argc, char** argv) {
  // Packing is the mode when no mode option is given.
  enum class TMode { Pack, List, Extract, Import } mode = TMode::Pack;
  std::vector<std::string> operands;
  std::optional<fs::path> output;
  std::optional<fs::path> depfile;
  bool verbose = false;
  bool firstLine = false;
  std::optional<fs::path> reportFile;
  bool onlyOperands = false;
  bool modeGiven = false;
  // Accepts the first mode option only; a second one, even the same one again, returns false and
  // becomes a usage error.
  auto setMode = [&](TMode m) {
    if (modeGiven)
      return false;
    mode = m;
    modeGiven = true;
    return true;
  };

  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes an option's value from "--name=VALUE", or else from the next argument, which it
    // consumes by advancing i whatever it holds: "-o -v" makes "-v" the output file. Answers
    // nullopt only when the option is the last argument.
    auto value = [&](const std::string& name) -> std::optional<std::string> {
      const std::string prefix = name + "=";
      if (arg.rfind(prefix, 0) == 0)
        return arg.substr(prefix.size());
      if (i + 1 < argc)
        return std::string(argv[++i]);
      return std::nullopt;
    };
    // Empty arguments, "-" alone, anything not starting with '-', and everything after "--" are
    // operands.
    if (onlyOperands || arg.empty() || arg[0] != '-' || arg == "-") {
      operands.push_back(arg);
    } else if (arg == "--") {
      onlyOperands = true;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kHelp;
      return 0;
    } else if (arg == "--list") {
      // The message follows the mode already set: after --import it names --import; otherwise this
      // is a second --list or --extract.
      if (!setMode(TMode::List))
        return Usage(mode == TMode::Import ? "--import does not go with --list or --extract"
                                           : "give only one of --list and --extract");
    } else if (arg == "--extract") {
      if (!setMode(TMode::Extract))
        return Usage(mode == TMode::Import ? "--import does not go with --list or --extract"
                                           : "give only one of --list and --extract");
    } else if (arg == "--import") {
      if (!setMode(TMode::Import))
        return Usage("--import does not go with --list or --extract");
    } else if (arg == "--first-line-answers") {
      firstLine = true;
    } else if (arg == "--report" || arg.rfind("--report=", 0) == 0) {
      const auto v = value("--report");
      if (!v || v->empty())
        return Usage("--report needs a file name");
      reportFile = *v;
    } else if (arg == "-v" || arg == "--verbose") {
      // Accepted in every mode, but only Pack reads it.
      verbose = true;
    } else if (arg == "-o" || arg == "--output" || arg.rfind("--output=", 0) == 0) {
      const auto v = value("--output");
      if (!v || v->empty())
        return Usage("-o needs a file name");
      output = *v;
    } else if (arg == "--depfile" || arg.rfind("--depfile=", 0) == 0) {
      const auto v = value("--depfile");
      if (!v || v->empty())
        return Usage("--depfile needs a file name");
      depfile = *v;
    } else {
      return Usage("unknown option " + arg);
    }
  }

  // The checks come after all arguments are read, so options and operands may come in any order
  // around the mode option.
  if (mode != TMode::Import && (firstLine || reportFile))
    return Usage("--first-line-answers and --report go with --import");
  switch (mode) {
    case TMode::Import:
      if (operands.empty())
        return Usage("no file or folder to import given");
      // Import takes any number of operands and needs -o, but refuses --depfile.
      if (!output || depfile)
        return Usage(output ? "--depfile does not go with --import" : "no output file given (-o FILE.toq)");
      return Import(operands, *output, firstLine, reportFile);
    case TMode::Pack:
      // Packing needs exactly one folder; extra operands are refused rather than ignored.
      if (operands.size() != 1)
        return Usage(operands.empty() ? "no folder to pack given" : "give exactly one folder to pack");
      if (!output)
        return Usage("no output file given (-o FILE.toq)");
      return Pack(operands[0], *output, depfile, verbose);
    case TMode::List:
      // List and Extract take their files from the operands alone, so -o and --depfile are usage
      // errors there.
      if (operands.size() != 1 || output || depfile)
        return Usage("--list takes exactly one library file");
      return List(operands[0]);
    case TMode::Extract:
      if (operands.size() != 2 || output || depfile)
        return Usage("--extract takes a library file and a folder");
      return Extract(operands[0], operands[1]);
  }
  return 2;
}

}  // namespace

// Any std::exception from Run, including an EPackError with its complete message, is printed after
// the tool's name and gives exit status 1; otherwise Run's own status is returned.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tovik-pack: " << e.what() << "\n";
  }
  return 1;
}
