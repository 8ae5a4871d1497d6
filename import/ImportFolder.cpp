#include "SgfImport.h"

#include "NaturalOrder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsSgfFile(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  return ext == ".sgf";
}

// One thing to import: a file, or a folder to make (Folder set) whose contents come after it.
struct TPlanned {
  fs::path Path;
  std::string Shown;    // the path in the report
  int Parent = -1;      // index of the planned folder that holds it; -1 at the top
  bool Folder = false;
};

// The entries of a folder worth importing, folders first, each in natural name order.
std::vector<fs::directory_entry> Listing(const fs::path& dir, std::string& error) {
  std::vector<fs::directory_entry> folders;
  std::vector<fs::directory_entry> files;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.')
      continue;
    std::error_code e;
    // A link to a folder could lead back up the tree; links to files are read.
    if (it->is_directory(e) && !it->is_symlink(e))
      folders.push_back(*it);
    else if (it->is_regular_file(e) && IsSgfFile(it->path()))
      files.push_back(*it);
  }
  if (ec)
    error = ec.message();
  auto byName = [](const fs::directory_entry& a, const fs::directory_entry& b) {
    return NaturalLess(LibraryName(a.path().filename().string()), LibraryName(b.path().filename().string()));
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

/* Everything to import in library order. A folder's contents follow it as a block, so that the
   library is built front to back; a heap stack walks folders of any depth. */
std::vector<TPlanned> Plan(const std::vector<fs::path>& paths, TImportReport& report) {
  std::vector<TPlanned> plan;
  struct TDir {
    fs::path Path;
    std::string Shown;
    int Index;
  };
  std::vector<TDir> dirs;
  auto visit = [&](const fs::path& dir, const std::string& shown, int index) {
    std::string error;
    std::vector<fs::directory_entry> entries = Listing(dir, error);
    if (!error.empty()) {
      TFileReport r;
      r.Path = shown + "/";
      r.Failure = TImportFailure::FolderUnreadable;
      r.Detail = error;
      report.Files.push_back(std::move(r));
    }
    std::vector<TDir> sub;
    for (const fs::directory_entry& e : entries) {
      const std::string name = e.path().filename().string();
      const std::string s = shown.empty() ? name : shown + "/" + name;
      const bool folder = e.is_directory();
      plan.push_back({e.path(), s, index, folder});
      if (folder)
        sub.push_back({e.path(), s, static_cast<int>(plan.size()) - 1});
    }
    dirs.insert(dirs.end(), sub.rbegin(), sub.rend());
  };
  std::error_code ec;
  const bool oneFolder = paths.size() == 1 && fs::is_directory(paths.front(), ec);
  if (oneFolder) {
    dirs.push_back({paths.front(), "", -1});
  } else {
    for (const fs::path& p : paths) {
      const bool folder = fs::is_directory(p, ec);
      plan.push_back({p, p.string(), -1, folder});
      if (folder)
        dirs.push_back({p, p.filename().empty() ? p.parent_path().filename().string() : p.filename().string(),
                        static_cast<int>(plan.size()) - 1});
    }
    std::reverse(dirs.begin(), dirs.end());
  }
  while (!dirs.empty()) {
    const TDir d = dirs.back();
    dirs.pop_back();
    visit(d.Path, d.Shown, d.Index);
  }
  return plan;
}

bool ReadBytes(const fs::path& file, std::string& bytes, TImportFailure& failure) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    failure = TImportFailure::FileUnopenable;
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    failure = TImportFailure::FileUnreadable;
    return false;
  }
  bytes = std::move(s).str();
  return true;
}

}  // namespace

bool ImportSgfPaths(const std::vector<fs::path>& paths, TTOQFile& library, TImportReport& report,
                    const TImportOptions& options) {
  const std::vector<TPlanned> plan = Plan(paths, report);
  const std::size_t total = static_cast<std::size_t>(
      std::count_if(plan.begin(), plan.end(), [](const TPlanned& p) { return !p.Folder; }));

  // Built aside, so that a cancelled import leaves nothing behind.
  TTOQFile built;
  std::vector<TGosItem*> folders(plan.size(), nullptr);
  std::size_t done = 0;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const TPlanned& p = plan[i];
    TGosItem* parent = p.Parent >= 0 ? folders[static_cast<std::size_t>(p.Parent)] : nullptr;
    if (p.Folder) {
      folders[i] = built.AddItem(parent, kGosFolder, LibraryName(p.Path.filename().string()));
      continue;
    }
    std::string bytes;
    TImportFailure failure = TImportFailure::None;
    std::vector<TImportedRecord> records;
    TFileReport r;
    if (ReadBytes(p.Path, bytes, failure))
      r = ImportSgfText(bytes, p.Path.stem().string(), options, records);
    else
      r.Failure = failure;
    r.Path = p.Shown;
    for (TImportedRecord& rec : records) {
      TGosItem* item = built.AddItem(parent, kGosRecord, LibraryName(rec.Name));
      item->GosType = rec.Problem ? kGosProblem : kGosGame;
      item->SgfText.Assign(rec.Sgf);
    }
    report.Files.push_back(std::move(r));
    ++done;
    if (options.Progress && !options.Progress(done, total)) {
      report.Cancelled = true;
      return false;
    }
  }

  // Folders left without a record are dropped, the deepest first, so that emptiness rises.
  std::vector<TGosItem*> all;
  ForEachGosItem(built.First, [&all](TGosItem& e, int) {
    if (e.Kind == kGosFolder)
      all.push_back(&e);
  });
  for (auto f = all.rbegin(); f != all.rend(); ++f)
    if ((*f)->FirstChild == nullptr)
      built.DeleteItem(*f);

  library.Adopt(built);
  return true;
}
