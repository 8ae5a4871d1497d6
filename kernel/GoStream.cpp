#include "GoStream.h"

#include <algorithm>
#include <cstring>

std::size_t TGoStream::Read(std::uint8_t* buffer, std::size_t count) {
  std::size_t n = 0;
  while (n < count && ReadByte(buffer[n]))
    ++n;
  return n;
}

bool TMemoryStream::ReadByte(std::uint8_t& b) {
  if (FPosition >= FData.size())
    return false;
  b = static_cast<std::uint8_t>(FData[FPosition++]);
  return true;
}

std::size_t TMemoryStream::Read(std::uint8_t* buffer, std::size_t count) {
  const std::size_t n = std::min(count, FData.size() - std::min(FPosition, FData.size()));
  if (n > 0)
    std::memcpy(buffer, FData.data() + FPosition, n);
  FPosition += n;
  return n;
}

void TMemoryStream::Assign(std::string bytes) {
  FData = std::move(bytes);
  FPosition = 0;
}
