#pragma once

#include "GoStream.h"
#include "GoTree.h"

#include <array>
#include <cstdint>
#include <vector>

// Reads SGF text into a record tree. One instance per load; it never reports an error and
// reads malformed text as far as it can. Nesting depth costs heap, never stack.
class TSGFFile {
public:
  //Remember the stream and set its position to 0.
  explicit TSGFFile(TGoStream& stream);
  //Frees a tree that was parsed but not taken over.
  ~TSGFFile();
  TSGFFile(const TSGFFile&) = delete;
  TSGFFile& operator=(const TSGFFile&) = delete;

  //Read the first game tree of the text into Root (nil when the text holds none).
  void Parse();
  //Hand the parsed tree to the caller, who then owns it.
  TGoNode* TakeRoot();

  TGoStream& Stream;
  std::uint8_t Ch = 255;  // current byte; 255 at the end of the text
  TGoNode* Root = nullptr;
  TGoNode* Cur = nullptr;

private:
  struct TLevel {
    bool First = true;
    TGoNode* Last = nullptr;
  };

  void ReadChar(bool raw);
  void SkipToStructure();
  void ReadIdent(std::string& name);
  bool ReadValue(std::string& text);
  void ReadNode();
  void ReadTree();
  void AddElement(std::uint8_t kind);
  bool AtEnd() const { return FEnd; }

  std::vector<TLevel> FLevels;
  std::array<std::uint8_t, 65536> FBuffer;
  std::size_t FBufPos = 0;
  std::size_t FBufLen = 0;
  bool FEnd = false;
};
