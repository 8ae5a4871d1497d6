/*
 * Reads bytes out of the stream classes. The base stream gathers blocks one ReadByte at a time and
 * holds nothing in memory. The memory and view streams copy blocks straight from their bytes and
 * hand those bytes out in place.
 */
#include "GoStream.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies up to count bytes of data from position on; answers how many.
std::size_t CopyOut(std::string_view data, std::size_t& position, std::uint8_t* buffer, std::size_t count) {
  // A position past the end yields 0. With 10 bytes, position 8 and count 5, two bytes are copied
  // and the position becomes 10.
  const std::size_t n = std::min(count, data.size() - std::min(position, data.size()));
  if (n > 0)
    std::memcpy(buffer, data.data() + position, n);
  position += n;
  return n;
}

}  // namespace

std::size_t TGoStream::Read(std::uint8_t* buffer, std::size_t count) {
  std::size_t n = 0;
  // The block stops at the first failed ReadByte.
  while (n < count && ReadByte(buffer[n]))
    ++n;
  return n;
}

bool TGoStream::InMemory(std::string_view&) const {
  return false;
}

bool TMemoryStream::ReadByte(std::uint8_t& b) {
  if (FPosition >= FData.size())
    return false;
  b = static_cast<std::uint8_t>(FData[FPosition++]);
  return true;
}

std::size_t TMemoryStream::Read(std::uint8_t* buffer, std::size_t count) {
  return CopyOut(FData, FPosition, buffer, count);
}

bool TMemoryStream::InMemory(std::string_view& bytes) const {
  bytes = FData;
  return true;
}

void TMemoryStream::Assign(std::string bytes) {
  FData = std::move(bytes);
  FPosition = 0;
}

bool TViewStream::ReadByte(std::uint8_t& b) {
  if (FPosition >= FData.size())
    return false;
  b = static_cast<std::uint8_t>(FData[FPosition++]);
  return true;
}

std::size_t TViewStream::Read(std::uint8_t* buffer, std::size_t count) {
  return CopyOut(FData, FPosition, buffer, count);
}

bool TViewStream::InMemory(std::string_view& bytes) const {
  bytes = FData;
  return true;
}
