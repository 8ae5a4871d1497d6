#pragma once

// The problem library: a tree of folders and records read from the "TOQ" container format.

#include "GosItem.h"
#include "GoStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class TGoKernel;

// A library file that cannot be read. what() is always "File format error"; Offset (counted
// from the first byte of the magic) and Detail say where and why, for tools and logs.
class ETOQError : public std::runtime_error {
public:
  ETOQError(std::size_t offset, std::string detail);

  std::size_t Offset;
  std::string Detail;
};

class TTOQFile {
public:
  //An empty library.
  constexpr TTOQFile() = default;
  //Frees every entry.
  ~TTOQFile();
  TTOQFile(const TTOQFile&) = delete;
  TTOQFile& operator=(const TTOQFile&) = delete;

  //Read a whole library from the stream's current position (the magic). The new tree replaces
  //the old one only when every byte it needs was there: a wrong magic, data that ends early, or
  //a count or length larger than the bytes left throws ETOQError and leaves the library exactly
  //as it was (results included). Counts and text lengths are signed; 0 or below means none.
  //Bytes after the top-level list are ignored. Nesting costs heap, never stack.
  void LoadFromStream(TGoStream& stream);
  //The same for a whole file's bytes, which the library takes over and keeps while it holds the
  //tree read from them: record texts are slices of them, so nothing is copied.
  void LoadFromBytes(std::string bytes);
  //Move every top-level entry of other, with the bytes their texts refer to, after the last
  //top-level entry here; other is left empty.
  void Adopt(TTOQFile& other);

  //Append a new entry (name cut to 255 bytes) as the last child of parent, or as the last
  //top-level entry when parent is nil. Nil, and nothing added, when parent is a record or an
  //entry of another kind: only folders have children.
  TGosItem* AddItem(TGosItem* parent, std::uint8_t kind, std::string_view name);
  //Unlink the entry and free it with everything it owns. Nothing for nil.
  void DeleteItem(TGosItem* item);
  //Free the entry and every sibling after it, with all they own. Nothing for nil.
  void DeleteChain(TGosItem* item);
  //Store result on the entry when it exists and the value differs.
  void SetResult(TGosItem* item, std::uint8_t result);
  //Reset every answered record under folder (the whole library for nil); how many changed.
  int ClearResults(TGosItem* folder);
  //Hand a record's text to the kernel's LoadFromStream; nothing for nil or a folder.
  void LoadRecord(TGosItem* item, TGoKernel& kernel);

  TGosItem* First = nullptr;  // the first top-level entry; nil when the library is empty

private:
  // Bytes that record texts refer to: those of the file read, and of libraries adopted.
  struct TBuffer {
    std::string Bytes;
    std::unique_ptr<TBuffer> Next;
  };

  //Link a new entry after last (the parent's current last child, or nil when it has none).
  TGosItem* LinkNew(TGosItem* parent, TGosItem* last, std::uint8_t kind, std::string_view name);
  void ReadLists(std::string_view bytes, std::size_t start);

  // The entry AddItem appended last, so that filling a folder in order costs no walk along
  // its children. Cleared whenever entries are freed.
  TGosItem* FLastAdded = nullptr;
  std::unique_ptr<TBuffer> FBuffers;
};
