#pragma once

#include "GoStream.h"
#include "GoTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads SGF text into a record tree. One instance per load; it reads malformed text as far as
// it can and reports no error, except for a text whose tree would be out of all proportion to
// it (see Refusal). Nesting depth costs heap, never stack, and every step is linear in the text.
class TSGFFile {
public:
  // The tree may take this many bytes of memory per byte of text read...
  static constexpr std::size_t kTreeBytesPerByte = 32;
  // ...beyond this allowance, which small texts of empty nodes and levels may use up.
  static constexpr std::size_t kTreeAllowance = 16u << 20;

  //Remember the stream and read it from its first byte (in place when it lies in memory).
  explicit TSGFFile(TGoStream& stream);
  //Frees a tree that was parsed but not taken over.
  ~TSGFFile();
  TSGFFile(const TSGFFile&) = delete;
  TSGFFile& operator=(const TSGFFile&) = delete;

  //Read the first game tree of the text into Root (nil when the text holds none, or when the
  //text is refused). Called again after TakeRoot, it reads the next game tree.
  void Parse();
  //Hand the parsed tree to the caller, who then owns it.
  TGoNode* TakeRoot();
  //The memory the last Parse built its tree with, as the reader counts it against its allowance.
  std::size_t TreeBytes() const { return FTreeBytes; }

  TGoStream& Stream;
  std::uint8_t Ch = 255;  // current byte; 255 at the end of the text
  TGoNode* Root = nullptr;
  TGoNode* Cur = nullptr;
  // Why the last Parse refused the text (its tree outgrew the memory allowed per byte of text,
  // as only damaged text does); empty when the text was read.
  std::string Refusal;

private:
  // A property of the node being read, with its last value, so that appending walks nothing.
  struct TOpenProp {
    TGoProp* Prop;
    TGoValue* Last;
    std::size_t Hash;  // of the name, once the node's properties are indexed
  };
  static constexpr std::size_t kNoProp = static_cast<std::size_t>(-1);

  void ReadChar(bool raw);
  void SkipToStructure();
  void ReadIdent(std::string& name);
  bool ReadValue(std::string_view& value);
  void ReadNode();
  void ReadTree();
  void AddElement(std::uint8_t kind);
  std::size_t AddValue(std::size_t prop, std::string_view name, std::string_view text);
  std::size_t FindOpenProp(std::string_view name) const;
  void IndexOpenProp(std::size_t index);
  void Spend(std::size_t bytes);
  void Refuse();
  bool AtEnd() const { return FEnd; }

  // The last element added to each open level; nil while the level holds none.
  std::vector<TGoNode*> FLevels;
  std::vector<TOpenProp> FProps;
  // For a node with many properties, FProps by name: an open-addressing table of index + 1
  // (0 for a free slot), a power of two at least twice as large as FProps; empty otherwise.
  std::vector<std::uint32_t> FPropSlots;
  // The text is read in place: [FFirst, FLast) with FPos after the current byte. A stream whose
  // bytes are not in memory is first read whole into FOwned.
  std::string FOwned;
  const std::uint8_t* FFirst = nullptr;
  const std::uint8_t* FPos = nullptr;
  const std::uint8_t* FLast = nullptr;
  std::string FEscaped;        // the last value read, when it held escapes
  std::size_t FTreeBytes = 0;  // memory of the tree built so far
  bool FEnd = false;
};
