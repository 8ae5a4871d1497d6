// The library tree and the reader of its container format.
#include "TOQFile.h"

#include "GoKernel.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::string_view kMagic{"TOQ\0", 4};
// The smallest entry is a kind byte and a name length byte (any kind, empty name); a count
// that would need more bytes than remain is refused before anything is allocated for it.
constexpr std::uint64_t kMinEntryBytes = 2;

// Free entry and every sibling after it, with all their descendants. Neither recursion nor
// allocation: a folder's children are spliced into the chain in its place before it goes.
void FreeChain(TGosItem* entry) {
  while (entry != nullptr) {
    if (entry->FirstChild != nullptr) {
      TGosItem* last = entry->FirstChild;
      while (last->Next != nullptr)
        last = last->Next;
      last->Next = entry->Next;
      entry->Next = entry->FirstChild;
      entry->FirstChild = nullptr;
    }
    TGosItem* next = entry->Next;
    delete entry;
    entry = next;
  }
}

// Everything from the stream's position to its end.
std::string ReadRest(TGoStream& stream) {
  std::string data;
  std::array<std::uint8_t, 65536> buffer;
  for (;;) {
    const std::size_t n = stream.Read(buffer.data(), buffer.size());
    if (n == 0)
      return data;
    data.append(reinterpret_cast<const char*>(buffer.data()), n);
  }
}

// Reads the container's fields, refusing any that the remaining bytes cannot hold.
class TByteReader {
public:
  explicit TByteReader(std::string_view bytes, std::size_t position) : FBytes(bytes), FPos(position) {}

  std::size_t Position() const { return FPos; }
  std::size_t Left() const { return FBytes.size() - FPos; }

  std::uint8_t Byte(const char* what) {
    if (Left() < 1)
      throw ETOQError(FPos, std::string("the data ends before ") + what);
    return static_cast<std::uint8_t>(FBytes[FPos++]);
  }

  std::int32_t Int32(const char* what) {
    if (Left() < 4)
      throw ETOQError(FPos, std::string("the data ends inside ") + what);
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = (v << 8) | static_cast<std::uint8_t>(FBytes[FPos + i]);
    FPos += 4;
    return static_cast<std::int32_t>(v);
  }

  std::string_view Take(std::size_t count, const char* what) {
    if (Left() < count)
      throw ETOQError(FPos, std::string(what) + " of " + std::to_string(count) + " bytes runs past the end (" +
                                std::to_string(Left()) + " bytes remain)");
    const std::string_view part = FBytes.substr(FPos, count);
    FPos += count;
    return part;
  }

private:
  std::string_view FBytes;
  std::size_t FPos;
};

}  // namespace

ETOQError::ETOQError(std::size_t offset, std::string detail)
    : std::runtime_error("File format error"), Offset(offset), Detail(std::move(detail)) {}

TTOQFile::~TTOQFile() {
  FreeChain(First);
}

void TTOQFile::LoadFromStream(TGoStream& stream) {
  LoadFromBytes(ReadRest(stream));
}

void TTOQFile::LoadFromBytes(std::string bytes) {
  if (bytes.size() < kMagic.size() || std::string_view(bytes).substr(0, kMagic.size()) != kMagic)
    throw ETOQError(0, "the file does not begin with the magic \"TOQ\" and a zero byte");

  // Everything is read into a library of its own; only a complete tree is swapped in, and the
  // old tree then goes with the temporary (as does a partial tree when reading throws).
  // The bytes are held on the heap, where moving the library never moves them.
  TTOQFile fresh;
  fresh.FBuffers = std::make_unique<TBuffer>(TBuffer{std::move(bytes), nullptr});
  fresh.ReadLists(fresh.FBuffers->Bytes, kMagic.size());
  std::swap(First, fresh.First);
  std::swap(FBuffers, fresh.FBuffers);
  FLastAdded = nullptr;
}

void TTOQFile::Adopt(TTOQFile& other) {
  if (other.FBuffers != nullptr) {
    std::unique_ptr<TBuffer>* end = &other.FBuffers;
    while (*end != nullptr)
      end = &(*end)->Next;
    *end = std::move(FBuffers);
    FBuffers = std::move(other.FBuffers);
  }
  if (other.First == nullptr)
    return;
  TGosItem* last = First;
  while (last != nullptr && last->Next != nullptr)
    last = last->Next;
  (last != nullptr ? last->Next : First) = other.First;
  other.First->Prev = last;
  other.First = nullptr;
  other.FLastAdded = nullptr;
  FLastAdded = nullptr;
}

/* The nesting of folders is kept on a heap stack of open lists, one per level, so a file of a
   million nested folders costs a million small frames, never a million stack frames. */
void TTOQFile::ReadLists(std::string_view bytes, std::size_t start) {
  struct TOpenList {
    TGosItem* Parent;
    TGosItem* Last;
    std::uint32_t Left;
  };
  TByteReader in(bytes, start);
  std::vector<TOpenList> open;

  auto openList = [&](TGosItem* parent) {
    const std::size_t at = in.Position();
    const std::int32_t count = in.Int32("the entry count of a list");
    if (count > 0 && static_cast<std::uint64_t>(count) * kMinEntryBytes > in.Left())
      throw ETOQError(at, "a list of " + std::to_string(count) + " entries needs at least " +
                              std::to_string(static_cast<std::uint64_t>(count) * kMinEntryBytes) + " bytes, but " +
                              std::to_string(in.Left()) + " remain");
    open.push_back({parent, nullptr, count > 0 ? static_cast<std::uint32_t>(count) : 0u});
  };

  openList(nullptr);
  while (!open.empty()) {
    TOpenList& list = open.back();
    if (list.Left == 0) {
      open.pop_back();
      continue;
    }
    --list.Left;
    const std::uint8_t kind = in.Byte("an entry's kind");
    const std::uint8_t nameLength = in.Byte("an entry's name length");
    const std::string_view name = in.Take(nameLength, "a name");
    TGosItem* item = LinkNew(list.Parent, list.Last, kind, name);
    list.Last = item;
    if (kind == kGosRecord) {
      item->GosType = in.Byte("a record's type byte");
      item->Reserved = in.Byte("a record's reserved byte");
      const std::int32_t length = in.Int32("a record's text length");
      if (length > 0)
        item->SgfText.Refer(in.Take(static_cast<std::size_t>(length), "a record's text"));
    } else if (kind == kGosFolder) {
      openList(item);  // may move the stack: list is not used after this
    }
  }
}

TGosItem* TTOQFile::LinkNew(TGosItem* parent, TGosItem* last, std::uint8_t kind, std::string_view name) {
  auto item = std::make_unique<TGosItem>();
  item->Kind = kind;
  item->Name.assign(name.substr(0, kMaxGosName));
  item->Parent = parent;
  if (kind == kGosFolder && parent != nullptr)
    ++parent->SubFolders;
  item->Prev = last;
  TGosItem* e = item.release();
  if (last != nullptr)
    last->Next = e;
  else if (parent != nullptr)
    parent->FirstChild = e;
  else
    First = e;
  return e;
}

TGosItem* TTOQFile::AddItem(TGosItem* parent, std::uint8_t kind, std::string_view name) {
  if (parent != nullptr && parent->Kind != kGosFolder)
    return nullptr;
  TGosItem* last = nullptr;
  if (FLastAdded != nullptr && FLastAdded->Parent == parent && FLastAdded->Next == nullptr) {
    last = FLastAdded;
  } else {
    last = parent != nullptr ? parent->FirstChild : First;
    while (last != nullptr && last->Next != nullptr)
      last = last->Next;
  }
  FLastAdded = LinkNew(parent, last, kind, name);
  return FLastAdded;
}

void TTOQFile::DeleteItem(TGosItem* item) {
  if (item == nullptr)
    return;
  if (item->Kind == kGosFolder && item->Parent != nullptr)
    --item->Parent->SubFolders;
  if (item->Next != nullptr)
    item->Next->Prev = item->Prev;
  if (item->Prev != nullptr)
    item->Prev->Next = item->Next;
  else if (item->Parent != nullptr)
    item->Parent->FirstChild = item->Next;
  else
    First = item->Next;
  item->Next = nullptr;
  FLastAdded = nullptr;
  FreeChain(item);
}

void TTOQFile::DeleteChain(TGosItem* item) {
  if (item == nullptr)
    return;
  if (item->Parent != nullptr)
    for (const TGosItem* e = item; e != nullptr; e = e->Next)
      item->Parent->SubFolders -= e->Kind == kGosFolder ? 1 : 0;
  if (item->Prev != nullptr)
    item->Prev->Next = nullptr;
  else if (item->Parent != nullptr)
    item->Parent->FirstChild = nullptr;
  else
    First = nullptr;
  FLastAdded = nullptr;
  FreeChain(item);
}

void TTOQFile::SetResult(TGosItem* item, std::uint8_t result) {
  if (item != nullptr)
    item->Result = result;
}

int TTOQFile::ClearResults(TGosItem* folder) {
  int count = 0;
  ForEachGosItem(folder != nullptr ? folder->FirstChild : First, [&count](TGosItem& e, int) {
    if (e.Kind == kGosRecord && e.Result != kResultNone) {
      e.Result = kResultNone;
      ++count;
    }
  });
  return count;
}

void TTOQFile::LoadRecord(TGosItem* item, TGoKernel& kernel) {
  if (item != nullptr && item->Kind == kGosRecord) {
    TViewStream stream(item->SgfText.Bytes());
    kernel.LoadFromStream(stream);
  }
}
