#pragma once

// Records are created and freed by the hundred thousand while reading; a pool per record type
// and thread makes that several times cheaper than the general allocator. Sanitizer builds use
// the general allocator so that use-after-free stays visible.
//
// The pool hands out the free slots of one chunk before it turns to another. A single free
// list would hand them out in the order they were freed, and after a few records read, merged
// and freed, consecutive records would lie anywhere in the pool: reading then waits on memory
// more than it works.

#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TOVIK_NO_POOL 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVIK_NO_POOL 1
#endif
#endif

// A record must be freed on the thread that made it.
template <std::size_t Size>
class TRecordPool {
public:
  // The memory one record takes from the pool: its size rounded up to the slot alignment.
  static constexpr std::size_t kSlotSize =
      (Size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

  //A slot for one record, from the chunk in use while it has free slots.
  static void* Allocate() {
#ifdef TOVIK_NO_POOL
    return ::operator new(Size);
#else
    TList& list = List();
    if (list.Current == nullptr || list.Current->Free == nullptr)
      list.NextChunk();
    TSlot* slot = list.Current->Free;
    list.Current->Free = slot->Next;
    return slot;
#endif
  }

  //Give the slot back to its chunk, on the thread that allocated it.
  static void Release(void* p) noexcept {
#ifdef TOVIK_NO_POOL
    ::operator delete(p);
#else
    auto* slot = static_cast<TSlot*>(p);
    TChunk* chunk = ChunkOf(slot);
    const bool wasFull = chunk->Free == nullptr;
    slot->Next = chunk->Free;
    chunk->Free = slot;
    TList& list = List();
    if (wasFull && chunk != list.Current) {
      chunk->NextPartial = list.Partial;
      list.Partial = chunk;
    }
#endif
  }

private:
  union TSlot {
    TSlot* Next;
    alignas(std::max_align_t) unsigned char Bytes[Size];
  };
  static_assert(sizeof(TSlot) == kSlotSize);

  // A chunk is aligned to its own size, a power of two, so a slot finds its chunk by its address.
  static constexpr std::size_t kChunkBytes = 1 << 18;
  static constexpr std::size_t kChunkSlots = (kChunkBytes - alignof(std::max_align_t)) / sizeof(TSlot);
  struct TChunk {
    TSlot* Free = nullptr;          // its free slots; nil when all are in use
    TChunk* NextPartial = nullptr;  // the next chunk holding free slots, on the list's stack
    TSlot Slots[kChunkSlots];
  };
  static_assert(sizeof(TChunk) <= kChunkBytes);

  static TChunk* ChunkOf(TSlot* slot) {
    return reinterpret_cast<TChunk*>(reinterpret_cast<std::uintptr_t>(slot) & ~std::uintptr_t{kChunkBytes - 1});
  }

  // Chunks are never returned: freed slots are reused, and a record may outlive the
  // thread-local list at program exit.
  struct TList {
    TChunk* Current = nullptr;  // where slots come from
    TChunk* Partial = nullptr;  // other chunks holding free slots
    void NextChunk() {
      if (Partial != nullptr) {
        Current = Partial;
        Partial = Partial->NextPartial;
        return;
      }
      void* bytes = ::operator new(kChunkBytes, std::align_val_t{kChunkBytes});
      Current = ::new (bytes) TChunk;
      for (std::size_t i = kChunkSlots; i-- > 0;) {
        Current->Slots[i].Next = Current->Free;
        Current->Free = &Current->Slots[i];
      }
    }
  };

  static TList& List() {
    thread_local TList list;
    return list;
  }
};

#define TOVIK_POOLED(Type)                                                          \
  static void* operator new(std::size_t) { return TRecordPool<sizeof(Type)>::Allocate(); } \
  static void operator delete(void* p) noexcept { TRecordPool<sizeof(Type)>::Release(p); }
