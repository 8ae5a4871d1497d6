// The record pool hands every slot to one record at a time, however slots were freed.
#include "GoPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using TPool = TRecordPool<48>;

// Fills a slot with its owner's number, so that a slot handed out twice shows.
void Stamp(void* slot, std::uint64_t owner) {
  for (std::size_t i = 0; i < 48 / sizeof owner; ++i)
    std::memcpy(static_cast<char*>(slot) + i * sizeof owner, &owner, sizeof owner);
}

bool HasStamp(const void* slot, std::uint64_t owner) {
  for (std::size_t i = 0; i < 48 / sizeof owner; ++i)
    if (std::memcmp(static_cast<const char*>(slot) + i * sizeof owner, &owner, sizeof owner) != 0)
      return false;
  return true;
}

}  // namespace

// Guards the chunk lists: a chunk listed twice as holding free slots would hand a slot out twice.
TEST(RecordPool, SlotsFreedInAnyOrderAreHandedOutOnceEach) {
  constexpr std::size_t kCount = 40'000;  // several chunks
  std::vector<void*> live(kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    live[i] = TPool::Allocate();
    Stamp(live[i], i);
  }
  // Free in a scattered order, leaving every chunk partly used, then fill the holes again.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = static_cast<std::size_t>(round); i < kCount; i += 3 + static_cast<std::size_t>(round)) {
      TPool::Release(live[i]);
      live[i] = nullptr;
    }
    for (std::size_t i = kCount; i-- > 0;)
      if (live[i] == nullptr) {
        live[i] = TPool::Allocate();
        Stamp(live[i], i);
      }
  }
  std::set<void*> distinct(live.begin(), live.end());
  EXPECT_EQ(distinct.size(), kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    ASSERT_TRUE(HasStamp(live[i], i)) << i;
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(live[i]) % alignof(std::max_align_t), 0u);
  }
  for (void* p : live)
    TPool::Release(p);
}
