/*
 * Reads and rewrites an INI file while keeping its other lines as they were. The constructor
 * stores every line raw, together with the section it falls in and, for key lines, the key. Reads
 * search these lines case-insensitively, and writes replace or insert lines in memory only.
 * Nothing reaches the disk until UpdateFile writes Text() through QSaveFile. CanUpdate checks
 * beforehand the same read-only rule, plus a writable folder.
 */
#include "IniFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <fstream>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// ASCII-only case folding: "Width" matches "WIDTH", but letters outside A-Z must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = static_cast<char>(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

}  // namespace

TIniFile::TIniFile(std::string path) : FFileName(std::move(path)) {
  std::ifstream in(FFileName, std::ios::binary);
  // A missing or unreadable file leaves an empty document with FExisted false.
  if (!in)
    return;
  FExisted = true;
  std::string section;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    const std::string_view t = Trim(line);
    TLine entry{section, {}, line};
    // A header line also carries its own section name, so WriteString finds a section that has no
    // keys yet.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      section = std::string(Trim(t.substr(1, t.size() - 2)));
      entry.Section = section;
    } else if (!t.empty() && t.front() != ';') {
      const std::size_t eq = t.find('=');
      if (eq != std::string_view::npos)
        entry.Key = std::string(Trim(t.substr(0, eq)));
    }
    FLines.push_back(std::move(entry));
  }
}

const TIniFile::TLine* TIniFile::Find(std::string_view section, std::string_view key) const {
  for (const TLine& l : FLines)
    if (!l.Key.empty() && SameName(l.Section, section) && SameName(l.Key, key))
      return &l;
  return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const TLine* l = Find(section, key);
  if (l == nullptr)
    return std::string(def);
  const std::string_view raw = l->Raw;
  // The value is everything after the first '=', trimmed: "Width = 800 " gives "800".
  return std::string(Trim(raw.substr(raw.find('=') + 1)));
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const std::string text = ReadString(section, key, "");
  std::string_view s = text;
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  // Hex needs at least one digit after the prefix: "0x" alone is read in base 10 and fails.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  } else if (s.size() > 1 && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  }
  long long value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  // Empty text, a non-number or trailing characters, as in "12px", give def.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    return def;
  if (negative)
    value = -value;
  // Example: "$FF00FF00" reads as 4278255360 and becomes -16711936.
  if (base == 16 && value > 0x7FFFFFFFLL && value <= 0xFFFFFFFFLL)
    value -= 0x100000000LL;  // hexadecimal colours may use all 32 bits
  if (value < -2147483648LL || value > 2147483647LL)
    return def;
  return static_cast<int>(value);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // Any nonzero integer is true; text that is not an integer gives def.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string raw = std::string(key) + "=" + std::string(value);
  // An existing key is rewritten in place as key=value: it keeps its position but loses its old
  // spacing.
  for (TLine& l : FLines) {
    if (!l.Key.empty() && SameName(l.Section, section) && SameName(l.Key, key)) {
      l.Raw = std::move(raw);
      return;
    }
  }
  // A new key goes after the last line of its section, skipping trailing blank lines.
  std::size_t insertAt = FLines.size();
  bool found = false;
  // Example: lines "[View]", "A=1", "" give insertAt 2, so the new key comes right after "A=1".
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    if (SameName(FLines[i].Section, section)) {
      found = true;
      if (!Trim(FLines[i].Raw).empty())
        insertAt = i + 1;
    }
  }
  if (!found) {
    // A blank line separates the new section from a non-blank last line; that blank line carries
    // the previous section's name.
    if (!FLines.empty() && !Trim(FLines.back().Raw).empty())
      FLines.push_back({FLines.back().Section, {}, ""});
    FLines.push_back({std::string(section), {}, "[" + std::string(section) + "]"});
    insertAt = FLines.size();
  }
  FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                TLine{std::string(section), std::string(key), std::move(raw)});
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string TIniFile::Text() const {
  // Lines are joined with "\n" only, so CRLF line endings read in are written back as LF.
  std::string out;
  for (const TLine& l : FLines)
    out += l.Raw + "\n";
  return out;
}

namespace {

// Read-only by its mode bits: a user with every right (root) must still not replace it.
bool ReadOnlyFile(const QFileInfo& file) {
  constexpr QFile::Permissions kWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  return file.exists() && (!(file.permissions() & kWrite) || !file.isWritable());
}

}  // namespace

bool TIniFile::CanUpdate() const {
  const QFileInfo file(QString::fromStdString(FFileName));
  const QFileInfo folder(file.absolutePath());
  // The folder must be writable too, since QSaveFile writes a temporary file beside the target and
  // renames it.
  return !ReadOnlyFile(file) && folder.isDir() && folder.isWritable();
}

bool TIniFile::UpdateFile() const {
  const QString path = QString::fromStdString(FFileName);
  if (ReadOnlyFile(QFileInfo(path)))
    return false;
  // A temporary name of its own, so that two copies of the program saving at once never write
  // into one file; commit flushes it to the disk before the rename.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly))
    return false;
  const std::string text = Text();
  if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    // Discards the temporary file, so a short write never replaces the old file.
    out.cancelWriting();
    return false;
  }
  return out.commit();
}
