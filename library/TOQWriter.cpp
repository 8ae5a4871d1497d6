/*
 * Writes a library in the container format: the magic, the top-level count, then every entry in
 * tree order. A folder is followed by its child count, and a record by its type, reserved byte,
 * length and text. Bytes gather in a buffer that is flushed to the sink in chunks.
 */
#include "TOQWriter.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// Little-endian: 5 becomes 05 00 00 00, and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::int32_t CountChain(const TGosItem* e) {
  std::int32_t n = 0;
  for (; e != nullptr; e = e->Next)
    ++n;
  return n;
}

// Fields are gathered up to this size before they go to the sink.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

void WriteTOQ(const TTOQFile& library, const TByteSink& sink) {
  std::string out("TOQ\0", 4);
  PutInt32(out, CountChain(library.First));
  ForEachGosItem(library.First, [&](const TGosItem& e, int) {
    out.push_back(static_cast<char>(e.Kind));
    // Names are cut to 255 bytes so that their length fits the one length byte.
    const std::size_t nameLength = std::min(e.Name.size(), kMaxGosName);
    out.push_back(static_cast<char>(nameLength));
    out.append(e.Name, 0, nameLength);
    if (e.Kind == kGosRecord) {
      out.push_back(static_cast<char>(e.GosType));
      out.push_back(static_cast<char>(e.Reserved));
      const std::size_t size = e.SgfText.Size();
      if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("record text too long for the library format");
      PutInt32(out, static_cast<std::int32_t>(size));
      // Buffered fields are flushed first when the text would push the buffer past kChunk, so that
      // bytes still reach the sink in order when the text goes straight there.
      if (out.size() + size > kChunk) {
        sink(out);
        out.clear();
      }
      // Texts of 64 KiB or more go to the sink directly instead of being copied into the buffer.
      if (size >= kChunk)
        sink(e.SgfText.Bytes());
      else
        out.append(e.SgfText.Bytes());
    } else if (e.Kind == kGosFolder) {
      // The children follow at once in tree order, so their count goes here.
      PutInt32(out, CountChain(e.FirstChild));
    }
    if (out.size() >= kChunk) {
      sink(out);
      out.clear();
    }
  });
  if (!out.empty())
    sink(out);
}

std::string WriteTOQ(const TTOQFile& library) {
  std::string out;
  WriteTOQ(library, [&out](std::string_view part) { out.append(part); });
  return out;
}
