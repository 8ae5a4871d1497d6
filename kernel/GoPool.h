#pragma once

// Records are created and freed by the hundred thousand while reading; a free list per record
// type and thread makes that several times cheaper than the general allocator. Sanitizer
// builds use the general allocator so that use-after-free stays visible.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TOVIK_NO_POOL 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVIK_NO_POOL 1
#endif
#endif

template <std::size_t Size>
class TRecordPool {
public:
  // The memory one record takes from the pool: its size rounded up to the slot alignment.
  static constexpr std::size_t kSlotSize =
      (Size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

  static void* Allocate() {
#ifdef TOVIK_NO_POOL
    return ::operator new(Size);
#else
    TList& list = List();
    if (list.Free == nullptr)
      list.Grow();
    TSlot* slot = list.Free;
    list.Free = slot->Next;
    return slot;
#endif
  }

  static void Release(void* p) noexcept {
#ifdef TOVIK_NO_POOL
    ::operator delete(p);
#else
    auto* slot = static_cast<TSlot*>(p);
    TList& list = List();
    slot->Next = list.Free;
    list.Free = slot;
#endif
  }

private:
  union TSlot {
    TSlot* Next;
    alignas(std::max_align_t) unsigned char Bytes[Size];
  };
  static_assert(sizeof(TSlot) == kSlotSize);

  // Chunks are never returned: freed slots are reused, and a record may outlive the
  // thread-local list at program exit.
  struct TList {
    TSlot* Free = nullptr;
    static constexpr std::size_t kChunk = 4096;
    void Grow() {
      TSlot* chunk = static_cast<TSlot*>(::operator new(sizeof(TSlot) * kChunk));
      for (std::size_t i = kChunk; i-- > 0;) {
        chunk[i].Next = Free;
        Free = &chunk[i];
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
