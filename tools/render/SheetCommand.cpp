// tovik-render --sheet: a worksheet of a folder of SGF files or of a folder inside a library.
#include "SheetCommand.h"

#include "SgfImport.h"
#include "TOQFile.h"
#include "TextDecoder.h"
#include "Worksheet.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr const char* kSheetUsage =
    "usage: tovik-render --sheet FOLDER -o SHEET.pdf [--per-page 4|6|9|12] [--title TEXT]\n"
    "       tovik-render --sheet LIBRARY.toq [--folder NAME/NAME...] -o SHEET.pdf [--per-page N]\n"
    "\n"
    "Writes a worksheet as an A4 PDF: the problems at their start, as the trainer's board shows\n"
    "them, with their names and tasks, a title line with a space for the pupil's name, numbered\n"
    "pages, and an answer key at the end (each first correct move marked 1 and the longest\n"
    "defence's line numbered).\n"
    "  FOLDER          a folder of .sgf files, read as the collection import reads them\n"
    "  LIBRARY.toq     a library file; --folder names a folder inside it, from the top level,\n"
    "                  with '/' between folder names (default: the library's top level)\n"
    "  --per-page N    problems on a page (default 6)\n"
    "  --title TEXT    the title line (default: the folder's name)\n";

// An empty Folder means the library's top level, and an empty Title means the title is taken from
// the input's name. PerPage starts at the default of 6 named in the usage text.
struct TSheetArgs {
  std::string Input, Output, Folder, Title;
  int PerPage = 6;
};

// A first pass looks only for -h or --help, so help wins even when other arguments are bad. It
// returns false with an empty error, which the caller treats as "print the usage to stdout and
// exit 0".
bool ParseSheetArgs(int argc, char** argv, TSheetArgs& a, std::string& error) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "-h" || std::string_view(argv[i]) == "--help") {
      error.clear();
      return false;
    }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // value takes the next argument and advances i, so the outer loop skips that argument. When
    // the option is the last argument, value sets error and fails.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--sheet") {
      if (!value(a.Input))
        return false;
    } else if (arg == "-o") {
      if (!value(a.Output))
        return false;
    } else if (arg == "--folder") {
      if (!value(a.Folder))
        return false;
    } else if (arg == "--title") {
      if (!value(a.Title))
        return false;
    } else if (arg == "--per-page") {
      if (!value(v))
        return false;
      // from_chars must consume the whole text, so "6x" and "" are rejected. SheetPerPageAllowed
      // then limits the count to the sizes the usage lists.
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), a.PerPage);
      if (ec != std::errc() || end != v.data() + v.size() || !SheetPerPageAllowed(a.PerPage)) {
        error = "bad problems per page " + v + " (4, 6, 9 or 12)";
        return false;
      }
    } else {
      error = "unknown argument " + std::string(arg);
      return false;
    }
  }
  // The input comes only from --sheet's value; no other argument can supply it. The order of the
  // options does not matter.
  if (a.Input.empty() || a.Output.empty()) {
    error = "--sheet FOLDER_OR_LIBRARY and -o SHEET.pdf are needed";
    return false;
  }
  return true;
}

// The entries of the folder named by path ("A/B") in the library; the top level for an empty path.
const TGosItem* FindFolder(const TTOQFile& library, const QString& path, std::string& error) {
  // The search starts at the library's top level. An empty path never enters the loop, so the top
  // level itself is returned.
  const TGosItem* list = library.First;
  const TGosItem* folder = nullptr;
  // SkipEmptyParts lets "A//B" and "/A" work like "A/B" and "A". Each name is matched against the
  // folder entries of the current level, compared after GbkText converts the entry's name, and the
  // search then descends into that folder's children.
  for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    folder = nullptr;
    // The loop stops at the first match, so when two folders at one level share a name, only the
    // first can be reached.
    for (const TGosItem* e = list; e != nullptr && folder == nullptr; e = e->Next)
      if (e->Kind == kGosFolder && GbkText(e->Name) == name)
        folder = e;
    if (folder == nullptr) {
      error = "no folder " + name.toStdString() + " in the library";
      return nullptr;
    }
    list = folder->FirstChild;
  }
  // An empty folder yields nullptr with error still empty, so the caller reports "no problem"
  // instead of a missing folder.
  return list;
}

}  // namespace

// Exit codes: 0 after help, 2 for usage errors (including --folder with a directory), and 1 when
// the input cannot be opened, loaded or written, or holds no problem.
int RunSheetCommand(int argc, char** argv) {
  TSheetArgs a;
  std::string error;
  if (!ParseSheetArgs(argc, argv, a, error)) {
    if (!error.empty())
      std::fprintf(stderr, "tovik-render: %s\n\n", error.c_str());
    std::fputs(kSheetUsage, error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  // Qt runs offscreen unless the user chose a platform, so no display is needed. The variable must
  // be set before QGuiApplication is built, because that is when Qt reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QString input = QString::fromLocal8Bit(a.Input.c_str());
  const QFileInfo info(input);
  TTOQFile library;
  // For a directory, the default title is the last component of its absolute path. For a file, it
  // is the name without its last extension: "set.v2.toq" gives "set.v2".
  QString title = info.isDir() ? QFileInfo(info.absoluteFilePath()).fileName() : info.completeBaseName();
  try {
    if (info.isDir()) {
      if (!a.Folder.empty()) {
        std::fputs("tovik-render: --folder is for a library file\n", stderr);
        return 2;
      }
      TImportReport report;
      // The directory's SGF files are imported into the in-memory library as the collection import
      // reads them. The import report is not checked here.
      ImportSgfPaths({std::filesystem::path(a.Input)}, library, report);
    } else {
      QFile file(input);
      if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tovik-render: cannot open %s\n", a.Input.c_str());
        return 1;
      }
      const QByteArray bytes = file.readAll();
      TMemoryStream stream(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      // The catch below also covers this load, so a file that is not a library ends with exit code
      // 1 and the exception's detail.
      library.LoadFromStream(stream);
    }
  } catch (const ETOQError& e) {
    std::fprintf(stderr, "tovik-render: %s is no library: %s\n", a.Input.c_str(), e.Detail.c_str());
    return 1;
  }
  const QString folderPath = QString::fromStdString(a.Folder);
  const TGosItem* first = FindFolder(library, folderPath, error);
  // Failure is signalled through error rather than nullptr, because an empty folder also returns
  // nullptr.
  if (!error.empty()) {
    std::fprintf(stderr, "tovik-render: %s\n", error.c_str());
    return 1;
  }
  // With --folder, the title becomes the last non-empty part of the path: "A/B/" gives "B".
  if (!folderPath.isEmpty())
    title = folderPath.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
  const std::vector<TSheetProblem> problems = ListProblems(first);
  if (problems.empty()) {
    std::fprintf(stderr, "tovik-render: no problem in %s\n", a.Input.c_str());
    return 1;
  }
  TSheetOptions options;
  // An explicit --title always takes precedence over the derived name.
  options.Title = a.Title.empty() ? title : QString::fromStdString(a.Title);
  options.PerPage = a.PerPage;
  QString writeError;
  if (!WriteWorksheet(QString::fromLocal8Bit(a.Output.c_str()), problems, options, writeError)) {
    std::fprintf(stderr, "tovik-render: cannot write %s: %s\n", a.Output.c_str(), writeError.toStdString().c_str());
    return 1;
  }
  return 0;
}
