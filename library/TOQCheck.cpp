/*
 * Test and fuzzer helpers for a library tree. CheckLibraryTree and DumpLibrary both walk the tree
 * with ForEachGosItem: the first checks each entry's links and per-kind slots, and the second
 * writes one line per entry, passing names and texts through EscapedBytes.
 */
#include "TOQCheck.h"

std::string EscapedBytes(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s;
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    // Example: 'a' stays as it is, a line feed becomes \x0A, a backslash becomes \x5C, and byte
    // 0xC4 becomes \xC4, so a backslash in the output always starts an escape.
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      s.push_back(c);
    } else {
      s += "\\x";
      s.push_back(kDigits[b >> 4]);
      s.push_back(kDigits[b & 15]);
    }
  }
  return s;
}

namespace {

// Counts the folders among e and every sibling after it; nil gives 0.
std::uint32_t CountFolders(const TGosItem* e) {
  std::uint32_t n = 0;
  for (; e != nullptr; e = e->Next)
    n += e->Kind == kGosFolder ? 1 : 0;
  return n;
}

}  // namespace

std::string CheckLibraryTree(const TTOQFile& library) {
  // The walk only checks a sibling's back link and a parent's first child, so the first top-level
  // entry is checked on its own here.
  if (library.First != nullptr && (library.First->Prev != nullptr || library.First->Parent != nullptr))
    return "the first top-level entry has a Prev or a Parent";
  const char* fault = nullptr;
  std::size_t index = 0;
  std::size_t faultIndex = 0;
  // Once a fault is set, later visits return at once, so only the first fault is kept, although
  // the walk still runs to the end.
  ForEachGosItem(library.First, [&](const TGosItem& e, int) {
    if (fault != nullptr)
      return;
    // The checks run in this order and only the first match is recorded, so an entry with several
    // faults reports the earliest of them.
    if (e.Next != nullptr && (e.Next->Prev != &e || e.Next->Parent != e.Parent))
      fault = "its next sibling does not link back or has another parent";
    else if (e.Prev == nullptr && e.Parent != nullptr && e.Parent->FirstChild != &e)
      fault = "first in its list but not its parent's first child";
    else if (e.Parent != nullptr && e.Parent->Kind != kGosFolder)
      fault = "its parent is not a folder";
    else if (e.Name.size() > kMaxGosName)
      fault = "name longer than 255 bytes";
    else if (e.Kind == kGosRecord && e.FirstChild != nullptr)
      fault = "a record with children";
    else if (e.Kind != kGosRecord && e.SgfText.Size() != 0)
      fault = "a text on an entry that is no record";
    else if (e.Kind == kGosFolder && e.SubFolders != CountFolders(e.FirstChild))
      fault = "its count of sub-folders is wrong";
    else if (e.Kind != kGosFolder && e.FirstChild != nullptr)
      fault = "children under an entry that is no folder";
    // This line is reached for each entry up to and including the faulty one, so faultIndex ends
    // as that entry's index (the third entry gives 2).
    faultIndex = index++;
  });
  if (fault == nullptr)
    return std::string();
  return "entry " + std::to_string(faultIndex) + " (in tree order): " + fault;
}

std::string DumpLibrary(const TTOQFile& library) {
  std::string out;
  ForEachGosItem(library.First, [&out](const TGosItem& e, int depth) {
    out += std::to_string(depth) + " kind " + std::to_string(e.Kind) + " \"" + EscapedBytes(e.Name) + "\"";
    out += " type " + std::to_string(e.GosType) + " reserved " + std::to_string(e.Reserved);
    out += " result " + std::to_string(e.Result) + " voice \"" + EscapedBytes(e.VoiceName) + "\"";
    // Only records get a text field; the other fields are written for every kind.
    if (e.Kind == kGosRecord)
      out += " text \"" + EscapedBytes(e.SgfText.Bytes()) + "\"";
    out += '\n';
  });
  return out;
}
