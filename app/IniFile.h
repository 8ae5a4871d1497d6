#pragma once

// The settings file: sections of "key=value" lines in the Windows profile-file form. Unlike
// QSettings it keeps sections and keys in the order written and text as it is, and it never
// leaves a half-written file behind, nor replaces a file its owner made read-only.

#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
  //Reads path when it exists; a missing or unreadable file reads as empty.
  explicit TIniFile(std::string path);

  const std::string& FileName() const { return FFileName; }
  //Whether the file existed when it was read.
  bool Existed() const { return FExisted; }

  //The value of key in section, or def when there is none. Names ignore ASCII case.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  //A decimal (or 0x / $ hexadecimal) integer; def when missing or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  //True for any non-zero number.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  //Set a value, keeping the key's place, or appending it (and its section) at the end.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  //Write the file through a temporary file of its own, flushed to the disk before it replaces
  //the old one; false when that fails or the file is read-only (the old file is then untouched).
  bool UpdateFile() const;
  //Whether UpdateFile can succeed: the file is not read-only and its folder takes new files.
  bool CanUpdate() const;

  //The file's text as it would be written.
  std::string Text() const;

private:
  struct TLine {
    std::string Section;  // the section this line belongs to
    std::string Key;      // empty for section headers, comments and blank lines
    std::string Raw;      // the line as read or made
  };

  const TLine* Find(std::string_view section, std::string_view key) const;

  std::string FFileName;
  bool FExisted = false;
  std::vector<TLine> FLines;
};
