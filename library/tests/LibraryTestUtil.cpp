/*
 * Builds container bytes field by field for the tests and turns loaded trees back into strings to
 * compare. Byte building appends to one string in call order, so a chain of calls must follow the
 * container's layout. Loading goes through a memory stream, and lookups walk the sibling lists
 * from the library's first entry.
 */
#include "LibraryTestUtil.h"

TOQBytes& TOQBytes::Count(std::int32_t n) {
  // The cast to unsigned keeps the shifts well defined for negative counts: -5 becomes 0xFFFFFFFB
  // and is written FB FF FF FF, lowest byte first.
  const auto v = static_cast<std::uint32_t>(n);
  for (int i = 0; i < 4; ++i)
    Bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return *this;
}

TOQBytes& TOQBytes::Head(std::uint8_t kind, std::string_view name) {
  Bytes.push_back(static_cast<char>(kind));
  // The name's length takes a single byte, which holds at most 255.
  Bytes.push_back(static_cast<char>(name.size()));
  return Raw(name);
}

TOQBytes& TOQBytes::Record(std::string_view name, std::string_view text, std::uint8_t type, std::uint8_t reserved) {
  Head(1, name);
  Bytes.push_back(static_cast<char>(type));
  Bytes.push_back(static_cast<char>(reserved));
  // The text length uses the same four-byte form as a count.
  Count(static_cast<std::int32_t>(text.size()));
  return Raw(text);
}

std::string WorkedExample() {
  const unsigned char bytes[] = {0x54, 0x4F, 0x51, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x41, 0x01, 0x00, 0x00,
                                 0x00, 0x01, 0x01, 0x42, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x28, 0x3B, 0x29};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

void LoadBytes(TTOQFile& library, std::string_view bytes) {
  TMemoryStream stream{std::string(bytes)};
  library.LoadFromStream(stream);
}

TGosItem* Find(const TTOQFile& library, std::string_view path) {
  TGosItem* list = library.First;
  TGosItem* found = nullptr;
  // Each pass matches one slash-separated name against the current sibling list and takes the
  // first equal name. An empty path yields nil, and "A/" ends at A.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    found = nullptr;
    for (TGosItem* e = list; e != nullptr; e = e->Next)
      if (e->Name == name) {
        found = e;
        break;
      }
    if (found == nullptr)
      return nullptr;
    list = found->FirstChild;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return found;
}

std::string Text(const TGosItem* record) {
  return record != nullptr ? std::string(record->SgfText.Bytes()) : std::string();
}

std::string Outline(const TTOQFile& library) {
  std::string s;
  int open = 0;
  ForEachGosItem(library.First, [&](const TGosItem& e, int depth) {
    // open counts braces not yet closed. When the next entry is shallower, one brace closes per
    // level: going from b at depth 2 to c at depth 0 closes two.
    for (; open > depth; --open)
      s += '}';
    if (!s.empty() && s.back() != '{')
      s += ' ';
    s += e.Name;
    if (e.Kind == kGosFolder) {
      if (e.FirstChild != nullptr) {
        s += '{';
        ++open;
      } else {
        s += "{}";
      }
    } else if (e.Kind == kGosRecord) {
      s += "=" + std::to_string(e.GosType) + "/" + std::to_string(e.Reserved) + ":" + Text(&e);
    } else {
      s += "<" + std::to_string(e.Kind) + ">";
    }
  });
  for (; open > 0; --open)
    s += '}';
  return s;
}
