#pragma once

// One library entry: a folder or a record. A plain linked record without methods; the library
// (TTOQFile) creates, links and frees entries.

#include <cstdint>
#include <string>
#include <string_view>

// Kind of an entry. Other kind bytes can come from a file; such an entry has neither children
// nor text.
inline constexpr std::uint8_t kGosFolder = 0;
inline constexpr std::uint8_t kGosRecord = 1;

// GosType of a record.
inline constexpr std::uint8_t kGosGame = 0;     // 打谱类, replayed
inline constexpr std::uint8_t kGosProblem = 1;  // 答题类, answered

// Result of a record.
inline constexpr std::uint8_t kResultNone = 0;
inline constexpr std::uint8_t kResultRight = 1;  // 答对
inline constexpr std::uint8_t kResultWrong = 2;  // 答错

inline constexpr std::size_t kMaxGosName = 255;

// A record's SGF text: a slice of the bytes its library was read from (nothing allocated for it),
// or bytes of its own, as for records made in memory.
class TGosText {
public:
  TGosText() = default;
  //Frees the text's own bytes.
  ~TGosText() { Release(); }
  TGosText(const TGosText&) = delete;
  TGosText& operator=(const TGosText&) = delete;

  //The text, byte for byte as stored.
  std::string_view Bytes() const { return {FData, FSize}; }
  //Its length in bytes.
  std::size_t Size() const { return FSize; }
  //Hold a copy of bytes. Throws std::length_error beyond 4 GB.
  void Assign(std::string_view bytes);
  //Refer to bytes held elsewhere, which must live as long as this text does.
  void Refer(std::string_view bytes);

private:
  void Release();

  const char* FData = "";
  std::uint32_t FSize = 0;
  bool FOwned = false;
};

struct TGosItem {
  TGosItem* Parent = nullptr;  // the folder holding the entry; nil at the top level
  TGosItem* Prev = nullptr;    // previous sibling; nil for the first
  TGosItem* Next = nullptr;    // next sibling; nil for the last
  std::string Name;            // at most 255 bytes, GBK, never converted
  std::string VoiceName;       // voice file in the Sound folder; the container has no field for it
  std::uint8_t Result = kResultNone;
  std::uint8_t GosType = kGosProblem;
  std::uint8_t Reserved = 0;  // second per-record byte of the container, kept as read
  std::uint8_t Kind = kGosFolder;
  // Folders: how many of the children are folders, so that a browser finds them without
  // walking every record. The library keeps it as entries come and go.
  std::uint32_t SubFolders = 0;
  // One slot in meaning, kept as two fields of which at most one is ever set:
  TGosItem* FirstChild = nullptr;  // folders: the first child, nil when empty
  TGosText SgfText;                // records: the SGF text, byte for byte as stored
};

//Visit every entry in tree order (depth first, a folder before its children), with its depth
//(0 at the top level). Walks through Parent links: no recursion, no allocation.
template <class TItem, class TVisit>
void ForEachGosItem(TItem* first, TVisit&& visit) {
  TItem* e = first;
  int depth = 0;
  while (e != nullptr) {
    visit(*e, depth);
    if (e->FirstChild != nullptr) {
      e = e->FirstChild;
      ++depth;
      continue;
    }
    while (e != nullptr && e->Next == nullptr && depth > 0) {
      e = e->Parent;
      --depth;
    }
    e = e != nullptr ? e->Next : nullptr;
  }
}
