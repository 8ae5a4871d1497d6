/*
 * Packs a tree of SGF files into a library, extracts a library back into folders, lists and counts
 * its entries, and writes files through temporary names. PackFolder walks folders with an explicit
 * stack in depth-first order and sorts each folder's entries by their prepared library names. A
 * games marker decides whether each record is a game or a problem. ExtractInto walks the library
 * the same way, and TFileNamer makes the file names within each folder unique. Hard failures throw
 * EPackError, while entries that are skipped or changed only add a line to warnings.
 */
#include "Pack.h"

#include "NaturalOrder.h"
#include "SgfText.h"
#include "TOQCheck.h"
#include "TOQWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// Deeper libraries cannot be written as folders: the paths would outgrow what the system allows.
constexpr int kMaxExtractDepth = 128;
// This is the limit in bytes for a single file name. TFileNamer shortens longer names to fit it.
constexpr std::size_t kMaxFileName = 255;

std::string Shown(const fs::path& p) {
  return p.string();
}

std::string SystemError(int error) {
  return std::strerror(error);
}

// Closes a file descriptor when it goes out of scope.
class TFd {
public:
  // A negative descriptor means there is nothing to close.
  explicit TFd(int fd) : FFd(fd) {}
  ~TFd() {
    if (FFd >= 0)
      ::close(FFd);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return FFd; }
  //Close now; the answer is close's error number, 0 when it succeeded.
  int Close() {
    // Setting FFd to -1 here stops the destructor from closing the same descriptor a second time.
    const int r = ::close(FFd);
    FFd = -1;
    return r == 0 ? 0 : errno;
  }

private:
  int FFd;
};

std::string ReadFileBytes(const fs::path& file) {
  TFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0)
    throw EPackError("cannot read " + Shown(file) + ": " + SystemError(errno));
  // fstat is used to reject a folder with a clear message. The size is reserved only for regular
  // files, because st_size means nothing for a pipe or a device.
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0)
    throw EPackError("cannot read " + Shown(file) + ": " + SystemError(errno));
  if (S_ISDIR(st.st_mode))
    throw EPackError("cannot read " + Shown(file) + ": it is a folder");
  std::string data;
  if (S_ISREG(st.st_mode))
    data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    // The file is read in 64 KiB chunks until read returns 0, and reads cut short by a signal are
    // retried.
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      throw EPackError("cannot read " + Shown(file) + ": " + SystemError(errno));
    }
    if (n == 0)
      return data;
    data.append(buffer, static_cast<std::size_t>(n));
  }
}

// Write all of bytes to fd; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may accept fewer bytes than it was given, so the loop drops what was written and tries
    // again with the rest.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file (it must not exist yet) holding bytes.
void WriteNewFile(const fs::path& file, std::string_view bytes) {
  // O_EXCL makes the open fail if the file already exists, so an existing file is never
  // overwritten. errno comes from whichever of open or write failed.
  TFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.Get() < 0 || !WriteAll(fd.Get(), bytes))
    throw EPackError("cannot write " + Shown(file) + ": " + SystemError(errno));
  // The close error is checked separately, because a write error can first show up when the file
  // is closed.
  if (const int error = fd.Close(); error != 0)
    throw EPackError("cannot write " + Shown(file) + ": " + SystemError(error));
}

bool HasSgfExtension(std::string_view name) {
  // At least one character must come before the extension, so a file named just ".sgf" does not
  // count. OR with 0x20 turns an ASCII upper-case letter into lower case, so "A.SGF" and "a.Sgf"
  // also match.
  if (name.size() <= 4)
    return false;
  const std::string_view ext = name.substr(name.size() - 4);
  return ext[0] == '.' && (ext[1] | 0x20) == 's' && (ext[2] | 0x20) == 'g' && (ext[3] | 0x20) == 'f';
}

// The names in a games marker: none means every record of the folder.
std::vector<std::string> MarkerNames(std::string_view content) {
  // A UTF-8 byte order mark is dropped, and a trailing '\r' is removed so CRLF files work. Lines
  // of only blanks or tabs are skipped, but other lines are kept exactly as written. For example,
  // "a\r\n\n b\n" gives "a" and " b".
  if (content.substr(0, 3) == "\xEF\xBB\xBF")
    content.remove_prefix(3);
  std::vector<std::string> names;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.find_first_not_of(" \t") != std::string_view::npos)
      names.emplace_back(line);
  }
  return names;
}

std::string PreparedName(TCharsets& charsets, std::string_view raw, const fs::path& where) {
  std::string name;
  std::string error;
  // A failure from PrepareName becomes an EPackError that starts with the path of the entry.
  if (!PrepareName(charsets, raw, name, error))
    throw EPackError(Shown(where) + ": " + error);
  return name;
}

}  // namespace

void PackFolder(const fs::path& dir, TTOQFile& library, TCharsets& charsets, TWarnings& warnings,
                std::vector<fs::path>* inputs) {
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  // fs::status follows links, so the folder may be given as a link to a folder.
  if (ec || !fs::exists(status))
    throw EPackError("cannot read " + Shown(dir) + ": " + (ec ? ec.message() : SystemError(ENOENT)));
  if (!fs::is_directory(status))
    throw EPackError(Shown(dir) + ": not a folder");

  struct TPending {
    fs::path Dir;
    TGosItem* Folder;
  };
  // Folders still to fill: a heap stack, however deep the tree.
  std::vector<TPending> pending{{dir, nullptr}};
  while (!pending.empty()) {
    // The entry is copied out before pop_back destroys it.
    const TPending here = std::move(pending.back());
    pending.pop_back();
    if (inputs != nullptr)
      inputs->push_back(here.Dir);

    std::vector<std::string> folders;
    std::vector<std::string> records;
    std::string marker;
    fs::directory_iterator it(here.Dir, ec);
    // Iterating with an error code, including increment(ec), turns a listing failure into the
    // EPackError below instead of a filesystem exception.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const fs::path& path = it->path();
      const std::string name = path.filename().string();
      // Hidden entries are never packed.
      if (name.empty() || name[0] == '.')
        continue;
      // The entry's type comes with the folder listing; only links cost a look at their target.
      std::error_code statError;
      const bool link = it->is_symlink(statError);
      // Only a link costs an extra look at its target. Errors from these checks go into statError
      // and are not reported here.
      const fs::file_type type = link                        ? it->status(statError).type()  // the target's
                                 : it->is_directory(statError) ? fs::file_type::directory
                                 : it->is_regular_file(statError) ? fs::file_type::regular
                                                                  : fs::file_type::unknown;
      // Real subfolders are walked. A link to a folder is skipped with a warning, so the walk
      // never follows a link into another folder.
      if (!link && type == fs::file_type::directory) {
        folders.push_back(name);
        continue;
      }
      if (type == fs::file_type::directory) {
        warnings.push_back(Shown(path) + ": a symbolic link to a folder; skipped");
        continue;
      }
      if (HasSgfExtension(name)) {
        // A dangling link stays in, so that reading it reports the fault; pipes and devices do not.
        if (type != fs::file_type::regular && type != fs::file_type::not_found) {
          warnings.push_back(Shown(path) + ": not a regular file; skipped");
          continue;
        }
        records.push_back(name);
      } else if ((name == kGamesMarker || name == kGamesMarkerTxt) &&
                 (type == fs::file_type::regular || type == fs::file_type::not_found)) {
        if (!marker.empty())
          throw EPackError(Shown(here.Dir) + ": both " + std::string(kGamesMarker) + " and " +
                           std::string(kGamesMarkerTxt) + " are there; keep one");
        marker = name;
      }
    }
    if (ec)
      throw EPackError("cannot read " + Shown(here.Dir) + ": " + ec.message());

    // Sorted by library name (GBK, the file name without ".sgf" for records); the file name
    // settles a tie, so the order is total and the same on every machine.
    struct TNamed {
      std::string File;
      std::string Name;
    };
    // cut strips ".sgf" from record names (4) and nothing from folder names (0). Sorting by the
    // prepared name with the raw file name as a tiebreak gives a total order.
    auto named = [&](const std::vector<std::string>& files, std::size_t cut) {
      std::vector<TNamed> list;
      for (const std::string& f : files)
        list.push_back({f, PreparedName(charsets, std::string_view(f).substr(0, f.size() - cut), here.Dir / f)});
      std::sort(list.begin(), list.end(), [](const TNamed& a, const TNamed& b) {
        const int c = NaturalCompare(a.Name, b.Name);
        return c != 0 ? c < 0 : a.File < b.File;
      });
      return list;
    };
    const std::vector<TNamed> folderNames = named(folders, 0);
    const std::vector<TNamed> recordNames = named(records, 4);

    bool allGames = false;
    std::set<std::string> games;
    if (!marker.empty()) {
      const fs::path markerPath = here.Dir / marker;
      if (inputs != nullptr)
        inputs->push_back(markerPath);
      const std::vector<std::string> names = MarkerNames(ReadFileBytes(markerPath));
      // An empty marker makes every record a game. Otherwise each listed name must equal a
      // record's file name without its last four characters, byte for byte. For example, "Game1"
      // matches "Game1.SGF" but not "game1.sgf". Names listed twice collapse in the set.
      allGames = names.empty();
      for (const std::string& n : names) {
        const bool known = std::any_of(records.begin(), records.end(), [&n](const std::string& f) {
          return std::string_view(f).substr(0, f.size() - 4) == n;
        });
        if (!known)
          throw EPackError(Shown(markerPath) + ": names \"" + n + "\", but there is no " + n + ".sgf in that folder");
        games.insert(n);
      }
    }

    std::vector<TPending> children;
    for (const TNamed& f : folderNames)
      children.push_back({here.Dir / f.File, library.AddItem(here.Folder, kGosFolder, f.Name)});
    for (const TNamed& r : recordNames) {
      const fs::path path = here.Dir / r.File;
      const std::string stem = r.File.substr(0, r.File.size() - 4);
      if (inputs != nullptr)
        inputs->push_back(path);
      const std::string raw = ReadFileBytes(path);
      std::string text;
      std::string error;
      if (!PrepareSgfText(charsets, raw, text, error))
        throw EPackError(Shown(path) + ": " + error);
      // A record's text may be at most INT32_MAX bytes long.
      if (text.size() > static_cast<std::size_t>(INT32_MAX))
        throw EPackError(Shown(path) + ": the text is too long for a library record (at most 2 GB)");
      TGosItem* item = library.AddItem(here.Folder, kGosRecord, r.Name);
      item->GosType = allGames || games.count(stem) != 0 ? kGosGame : kGosProblem;
      item->SgfText.Assign(text);
    }
    // Children are pushed in reverse, so the first one in sorted order is popped next. This gives
    // the same depth-first order as recursion.
    for (auto c = children.rbegin(); c != children.rend(); ++c)
      pending.push_back(std::move(*c));
  }
}

namespace {

// File names for the entries of one folder: UTF-8, safe, and unique within the folder.
class TFileNamer {
public:
  // A new namer is made for each folder. FUsed holds every name taken so far in that folder.
  TFileNamer(TCharsets& charsets, TWarnings& warnings) : FCharsets(charsets), FWarnings(warnings) {}

  void Reserve(std::string name) { FUsed.insert(std::move(name)); }

  //The file name for entry (ext appended); where shows the folder in warnings.
  std::string Name(const TGosItem& entry, std::string_view ext, const std::string& where) {
    std::string name;
    const auto shown = [&] { return where + "\"" + EscapedBytes(entry.Name) + "\""; };
    if (!NameToUtf8(FCharsets, entry.Name, name))
      FWarnings.push_back(shown() + ": the name is not GBK text; its bytes are used as they are");
    std::string safe;
    // '/' and control bytes below 0x20 become '_'. A name that is empty or starts with '.' gets a
    // leading '_', so ".." becomes "_.." and no entry is hidden.
    for (const char c : name)
      safe.push_back(c == '/' || static_cast<unsigned char>(c) < 0x20 ? '_' : c);
    if (safe.empty() || safe[0] == '.')
      safe.insert(0, "_");
    // The name is cut 8 bytes below the limit to leave room for a " (n)" suffix. With ".sgf" the
    // cut starts at 243. It then moves back over UTF-8 continuation bytes (10xxxxxx), so the whole
    // character there is dropped rather than split.
    if (safe.size() + ext.size() > kMaxFileName) {
      std::size_t cut = kMaxFileName - ext.size() - 8;
      while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80)
        --cut;
      safe.resize(cut);
    }
    std::string file = safe + std::string(ext);
    if (FUsed.count(file) != 0) {
      // Numbering goes on where the last equal name stopped: every number below is taken.
      int& n = FNextNumber[safe + '/' + std::string(ext)];
      n = std::max(n, 2);
      do
        file = safe + " (" + std::to_string(n++) + ")" + std::string(ext);
      while (FUsed.count(file) != 0);
    }
    if (file != name + std::string(ext))
      FWarnings.push_back(shown() + ": written as \"" + file + "\"; packing it again will not give the same name");
    FUsed.insert(file);
    return file;
  }

private:
  TCharsets& FCharsets;
  TWarnings& FWarnings;
  std::set<std::string> FUsed;
  std::unordered_map<std::string, int> FNextNumber;  // by name and extension
};

void MakeDir(const fs::path& dir) {
  // mkdir fails on an existing path, so a folder is never merged into one that is already there.
  if (::mkdir(dir.c_str(), 0777) != 0)
    throw EPackError("cannot write " + Shown(dir) + ": " + SystemError(errno));
}

void ExtractInto(const TTOQFile& library, const fs::path& root, TCharsets& charsets, TWarnings& warnings) {
  struct TWork {
    const TGosItem* First;
    fs::path Dir;
    std::string Shown;  // the folder's path in the library, for warnings
  };
  // The work list is a stack handled like PackFolder's. Shown builds up the library path, such as
  // "x/y/", that is used in warnings.
  std::vector<TWork> work{{library.First, root, ""}};
  while (!work.empty()) {
    const TWork here = std::move(work.back());
    work.pop_back();

    std::size_t records = 0;
    std::size_t games = 0;
    for (const TGosItem* e = here.First; e != nullptr; e = e->Next)
      if (e->Kind == kGosRecord) {
        ++records;
        games += e->GosType == kGosGame ? 1 : 0;
      }
    TFileNamer namer(charsets, warnings);
    // The marker's file name is reserved first, so no entry of this folder can be given that name.
    if (games > 0)
      namer.Reserve(std::string(kGamesMarker));

    std::string gameList;
    std::vector<TWork> children;
    for (const TGosItem* e = here.First; e != nullptr; e = e->Next) {
      if (e->Kind == kGosFolder) {
        const std::string file = namer.Name(*e, "", here.Shown);
        MakeDir(here.Dir / file);
        children.push_back({e->FirstChild, here.Dir / file, here.Shown + file + "/"});
      } else if (e->Kind == kGosRecord) {
        const std::string file = namer.Name(*e, ".sgf", here.Shown);
        const std::string shown = here.Shown + file;
        // Only records marked as games go into the marker, so a record of an unknown type comes
        // back as a problem when the folder is packed again.
        if (e->GosType != kGosGame && e->GosType != kGosProblem)
          warnings.push_back(shown + ": record type " + std::to_string(e->GosType) + " is written as a problem");
        if (e->Reserved != 0)
          warnings.push_back(shown + ": the reserved byte " + std::to_string(e->Reserved) + " is not kept");
        if (e->GosType == kGosGame)
          gameList += file.substr(0, file.size() - std::string_view(".sgf").size()) + "\n";
        WriteNewFile(here.Dir / file, e->SgfText.Bytes());
      } else {
        warnings.push_back(here.Shown + "\"" + EscapedBytes(e->Name) + "\": an entry of kind " +
                           std::to_string(e->Kind) + " holds nothing; skipped");
      }
    }
    // An empty marker makes every record of the folder a game record; otherwise it lists them.
    if (games > 0)
      WriteNewFile(here.Dir / kGamesMarker, games == records ? std::string() : gameList);
    for (auto c = children.rbegin(); c != children.rend(); ++c)
      work.push_back(std::move(*c));
  }
}

}  // namespace

void ExtractLibrary(const TTOQFile& library, const fs::path& dir, TCharsets& charsets, TWarnings& warnings) {
  int deepest = 0;
  ForEachGosItem(library.First, [&deepest](const TGosItem&, int depth) { deepest = std::max(deepest, depth); });
  // Trees that are too deep are rejected before anything is written.
  if (deepest >= kMaxExtractDepth)
    throw EPackError("the library's folders are nested " + std::to_string(deepest + 1) +
                     " deep; at most " + std::to_string(kMaxExtractDepth) + " levels can be written as folders");

  std::error_code ec;
  // A path such as "out/" normalizes to an empty file name, so its parent "out" becomes the
  // target. symlink_status does not follow links, so a link at the target counts as something that
  // is not an empty folder.
  fs::path target = fs::absolute(dir, ec).lexically_normal();
  if (!target.has_filename())
    target = target.parent_path();
  const fs::file_status status = fs::symlink_status(target, ec);
  if (fs::exists(status) && (!fs::is_directory(status) || !fs::is_empty(target, ec)))
    throw EPackError("cannot write " + Shown(dir) + ": it already exists and is not an empty folder");

  // Everything goes into a hidden folder beside the target, renamed into place at the end.
  fs::path temp;
  for (int n = 0;; ++n) {
    // The temporary folder is hidden by its leading dot and sits beside the target, because rename
    // cannot move a folder to another filesystem. The process id plus a counter of up to 100 keeps
    // it apart from other runs, and mkdir succeeding is what claims the name.
    temp = target.parent_path() / ("." + target.filename().string() + ".tovik-pack-" + std::to_string(::getpid()) +
                                   (n > 0 ? "-" + std::to_string(n) : ""));
    if (::mkdir(temp.c_str(), 0777) == 0)
      break;
    if (errno != EEXIST || n >= 100)
      throw EPackError("cannot write " + Shown(dir) + ": " + SystemError(errno));
  }
  try {
    ExtractInto(library, temp, charsets, warnings);
    // POSIX rename may replace an empty folder, which is why an empty existing target is accepted.
    if (::rename(temp.c_str(), target.c_str()) != 0)
      throw EPackError("cannot write " + Shown(dir) + ": " + SystemError(errno));
  } catch (...) {
    // Cleanup uses an error code, so a failed removal does not replace the exception that is being
    // passed on.
    fs::remove_all(temp, ec);
    throw;
  }
}

TLibraryCounts CountLibrary(const TTOQFile& library) {
  TLibraryCounts n;
  ForEachGosItem(library.First, [&n](const TGosItem& e, int) {
    if (e.Kind == kGosFolder) {
      ++n.Folders;
    } else if (e.Kind == kGosRecord) {
      // Records are counted by type as problems, games or other records. Their SGF text bytes are
      // added up for every record type.
      ++(e.GosType == kGosProblem ? n.Problems : e.GosType == kGosGame ? n.Games : n.OtherRecords);
      n.TextBytes += e.SgfText.Size();
    } else {
      ++n.OtherEntries;
    }
  });
  return n;
}

namespace {

std::string Count(std::uint64_t n, const char* one, const char* many) {
  // For example, 1 gives "1 folder", and 0 or 2 take the plural form.
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void ListLibrary(const TTOQFile& library, std::ostream& out, TCharsets& charsets) {
  constexpr int kMaxIndent = 32;
  if (library.First == nullptr)
    out << "(empty library)\n";
  ForEachGosItem(library.First, [&](const TGosItem& e, int depth) {
    // Past a sensible depth the line says how deep it is instead of indenting further.
    out << std::string(2 * static_cast<std::size_t>(std::min(depth, kMaxIndent)), ' ');
    if (depth > kMaxIndent)
      out << "(depth " << depth << ") ";
    std::string name;
    // The name is shown escaped if it is not GBK text or if, once converted, it holds a control
    // byte or DEL.
    if (!NameToUtf8(charsets, e.Name, name) || !std::all_of(name.begin(), name.end(), [](char c) {
          return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
        }))
      name = EscapedBytes(e.Name);
    if (name.empty())
      name = "(no name)";
    if (e.Kind == kGosFolder) {
      out << name << "/\n";
      return;
    }
    if (e.Kind != kGosRecord) {
      out << name << "  [entry of kind " << int(e.Kind) << ", no content]\n";
      return;
    }
    out << name << "  [";
    if (e.GosType == kGosProblem)
      out << "problem";
    else if (e.GosType == kGosGame)
      out << "game record";
    else
      out << "record type " << int(e.GosType);
    out << ", " << Count(e.SgfText.Size(), "byte", "bytes");
    if (e.Reserved != 0)
      out << ", reserved byte " << int(e.Reserved);
    out << "]\n";
  });
  const TLibraryCounts n = CountLibrary(library);
  out << "Total: " << Count(n.Folders, "folder", "folders") << ", "
      << Count(n.Problems + n.Games + n.OtherRecords, "record", "records") << " ("
      << Count(n.Problems, "problem", "problems") << ", " << Count(n.Games, "game record", "game records");
  if (n.OtherRecords > 0)
    out << ", " << Count(n.OtherRecords, "of another type", "of other types");
  out << "), " << Count(n.TextBytes, "byte", "bytes") << " of SGF text";
  if (n.OtherEntries > 0)
    out << ", " << Count(n.OtherEntries, "entry", "entries") << " of other kinds";
  out << "\n";
}

void ReadLibraryFile(const fs::path& file, TTOQFile& library) {
  // The whole file is read into memory. A load error is given again with the file name, the byte
  // offset and the detail text.
  TMemoryStream stream(ReadFileBytes(file));
  try {
    library.LoadFromStream(stream);
  } catch (const ETOQError& e) {
    throw EPackError(Shown(file) + ": " + e.what() + " at byte " + std::to_string(e.Offset) + ": " + e.Detail);
  }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  WriteFileAtomically(file, [bytes](const TByteSink& sink) { sink(bytes); });
}

std::size_t WriteFileAtomically(const fs::path& file, const std::function<void(const TByteSink&)>& write) {
  const std::string fail = "cannot write " + Shown(file) + ": ";
  fs::path temp;
  int raw = -1;
  for (int n = 0;; ++n) {
    temp = file;
    // The temporary file sits beside the target, named with the process id and, after a name
    // clash, a counter of up to 100.
    temp += ".tmp-" + std::to_string(::getpid()) + (n > 0 ? "-" + std::to_string(n) : "");
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw >= 0)
      break;
    if (errno != EEXIST || n >= 100)
      throw EPackError(fail + SystemError(errno));
  }
  TFd fd(raw);
  int error = 0;
  std::size_t written = 0;
  try {
    write([&](std::string_view part) {
      // After the first failure later parts are not written, but written still counts them. The
      // count is returned only when no failure happened.
      if (error == 0 && !WriteAll(fd.Get(), part))
        error = errno;
      written += part.size();
    });
  } catch (...) {
    // When the callback throws, the partial file is closed and removed before the exception goes
    // on.
    fd.Close();
    ::unlink(temp.c_str());
    throw;
  }
  // fsync makes sure the data is on disk before the rename puts it in place of the old file. A
  // close error counts only if nothing failed before it.
  if (error == 0 && ::fsync(fd.Get()) != 0)
    error = errno;
  if (const int closeError = fd.Close(); error == 0)
    error = closeError;
  if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0)
    error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    throw EPackError(fail + SystemError(error));
  }
  return written;
}

/* Written as compilers write them for make and Ninja: a blank or a tab is escaped with a
   backslash and the backslashes right before it are doubled (elsewhere a backslash stands for
   itself), '#' is escaped with a backslash, and '$' is written "$$". A line break cannot be
   written at all. */
std::string DepfileText(const fs::path& target, const std::vector<fs::path>& inputs) {
  auto escape = [](const fs::path& p) {
    const std::string name = p.string();
    if (name.find_first_of("\r\n") != std::string::npos)
      throw EPackError("\"" + EscapedBytes(name) + "\": a name with a line break cannot be listed in a dependency file");
    std::string s;
    std::size_t backslashes = 0;
    for (const char c : name) {
      if (c == ' ' || c == '\t')
        s.append(backslashes + 1, '\\');
      else if (c == '#')
        s.push_back('\\');
      else if (c == '$')
        s.push_back('$');
      backslashes = c == '\\' ? backslashes + 1 : 0;
      s.push_back(c);
    }
    return s;
  };
  // The result is the target, a colon, then one input per continued line, like "t: \", "  in1 \"
  // and "  in2", and the text ends with a line break.
  std::string text = escape(target) + ":";
  for (const fs::path& p : inputs)
    text += " \\\n  " + escape(p);
  return text + "\n";
}
