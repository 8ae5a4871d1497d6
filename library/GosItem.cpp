/*
 * TGosText keeps a record's text either as its own heap copy (Assign) or as a view of bytes held
 * elsewhere (Refer). Both replace the old text through Release, which frees only owned bytes and
 * resets to an empty text.
 */
#include "GosItem.h"

#include <cstring>
#include <limits>
#include <stdexcept>

void TGosText::Assign(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("record text too long");
  // Copying before Release means a view of this text's own bytes is still readable, and a failed
  // allocation leaves the old text in place.
  auto* own = new char[bytes.size() + 1];
  std::memcpy(own, bytes.data(), bytes.size());
  Release();
  FData = own;
  FSize = static_cast<std::uint32_t>(bytes.size());
  FOwned = true;
}

void TGosText::Refer(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("record text too long");
  Release();
  FData = bytes.data();
  FSize = static_cast<std::uint32_t>(bytes.size());
}

void TGosText::Release() {
  if (FOwned)
    delete[] FData;
  FData = "";
  FSize = 0;
  FOwned = false;
}
