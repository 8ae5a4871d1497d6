/*
 * Turns raw SGF bytes and file names into the GBK form the library stores, and turns stored names
 * back into UTF-8. FindSgfRoot walks a text with TCursor the way the SGF reader does. It finds
 * where the first root node starts, where a property may be inserted, and the bytes of its first
 * CA value. PrepareSgfText picks the encoding from a byte order mark, that CA value or the bytes
 * themselves, then checks or converts through TCharsets. A converted text is escaped by EscapeGbk,
 * and FindSgfRoot runs again on the result, since conversion and escaping move every offset.
 */
#include "SgfText.h"

#include "TOQFile.h"

namespace {

bool IsSpace(char c) {
  // Tab, line feed, carriage return and space: the only bytes Next skips between tokens.
  return c == 9 || c == 10 || c == 13 || c == 32;
}

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// The reader's current byte and its ReadChar, over a text in memory.
class TCursor {
public:
  explicit TCursor(std::string_view text) : FText(text) {}
  bool End() const { return FPos >= FText.size(); }
  // Callers check End first, since FPos may stand one past the text.
  char Ch() const { return FText[FPos]; }
  std::size_t Pos() const { return FPos; }
  void Start(std::size_t pos) { FPos = pos; }
  //The next byte; unless raw, then past white space.
  void Next(bool raw) {
    // Moves at least one byte even when already on white space; the raw form is what keeps spaces
    // inside property values.
    ++FPos;
    if (!raw)
      while (!End() && IsSpace(Ch()))
        ++FPos;
  }

private:
  std::string_view FText;
  std::size_t FPos = 0;
};

bool IsStructure(char c) {
  return c == '(' || c == ')' || c == ';';
}

// The charset a CA value names, reduced to what the tool handles.
enum class TCharsetName { Utf8, Gbk, Other };

// Names are compared loosely: dashes, underscores, spaces and tabs are dropped and ASCII capitals
// lowered, so "GB-2312" gives "gb2312" and "UTF_8" gives "utf8". Any other key, the empty one
// included, is Other.
TCharsetName Classify(std::string_view value) {
  std::string key;
  for (const char c : value)
    if (c != '-' && c != '_' && c != ' ' && c != '\t')
      key.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
  if (key == "utf8")
    return TCharsetName::Utf8;
  for (const char* gb : {"gb2312", "gbk", "gb18030", "cp936", "ms936", "windows936", "euccn", "xgbk", "csgb2312",
                         "gb231280", "xeuccn"})
    if (key == gb)
      return TCharsetName::Gbk;
  return TCharsetName::Other;
}

// After a conversion to GBK: escape second bytes that the SGF reader would take for ']' or '\',
// and tell whether every character lies in GB2312 (rows 1-9 and 16-87, both bytes A1-FE).
std::string EscapeGbk(std::string_view gbk, bool& gb2312) {
  std::string out;
  out.reserve(gbk.size() + 8);
  gb2312 = true;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    out.push_back(gbk[i]);
    // A byte below 0x80 is a one-byte character; a lead byte that is the last byte of the text is
    // copied alone, unchecked.
    if (lead < 0x80 || i + 1 >= gbk.size())
      continue;
    const auto trail = static_cast<unsigned char>(gbk[++i]);
    // A pair with lead B0 and trail A1 keeps gb2312 true; any lead outside A1-A9 and B0-F7, or a
    // trail below A1 or equal to FF, clears it.
    if (!((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) || trail < 0xA1 || trail == 0xFF)
      gb2312 = false;
    // Trail bytes 0x5D and 0x5C get a backslash in front, so the pair 81 5D comes out as 81 5C 5D.
    if (trail == ']' || trail == '\\')
      out.push_back('\\');
    out.push_back(static_cast<char>(trail));
  }
  return out;
}

// Hex(0xB5) gives "0xB5": the high nibble 11 picks 'B', the low nibble 5 picks '5'.
std::string Hex(unsigned char b) {
  static const char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[b >> 4] + kDigits[b & 15];
}

}  // namespace

TSgfRoot FindSgfRoot(std::string_view text) {
  TSgfRoot root;
  TCursor c(text);
  // Everything before the first '(' is ignored; with no '(' at all, HasTree stays false.
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos)
    return root;
  c.Start(open);
  // Skips the '(' and any bytes that are not '(', ')' or ';', as the reader does between a tree's
  // start and its first node.
  do
    c.Next(false);
  while (!c.End() && !IsStructure(c.Ch()));
  if (c.End())
    return root;  // "(" and nothing after it: the reader makes no root
  root.HasTree = true;
  // A second '(' or a ')' means the reader makes an empty root itself: for "((;B[aa]))" InsertAt
  // is 1, just before the inner '(', where a whole node ";CA[...]" fits.
  if (c.Ch() != ';') {
    root.Implicit = true;
    root.InsertAt = c.Pos();
    return root;
  }

  // The root node's properties, as ReadNode reads them.
  root.InsertAt = c.Pos() + 1;
  bool firstRun = true;
  std::string name;
  std::string value;
  c.Next(false);
  // Stops at the next node or tree boundary; bytes that are not capital letters, lowercase ones
  // included, are skipped one at a time.
  while (!c.End() && !IsStructure(c.Ch())) {
    if (!IsUpper(c.Ch())) {
      c.Next(false);
      continue;
    }
    name.clear();
    while (!c.End() && IsUpper(c.Ch())) {
      name.push_back(c.Ch());
      c.Next(false);
    }
    bool anyValue = false;
    std::size_t runEnd = 0;
    // Every bracketed value after one name belongs to that property; Next(false) after each ']'
    // lets white space stand between them.
    while (!c.End() && c.Ch() == '[') {
      const std::size_t begin = c.Pos() + 1;
      value.clear();
      c.Next(false);
      // Inside a value the cursor moves raw, and a backslash makes the following byte part of the
      // value, so "\]" does not end it.
      while (!c.End() && c.Ch() != ']') {
        if (c.Ch() == '\\') {
          c.Next(true);
          if (c.End())
            break;
        }
        value.push_back(c.Ch());
        c.Next(true);
      }
      if (c.End())
        break;  // a value cut off by the end of the text is dropped
      // Only the first value of the first CA counts. In "(;GM[1]CA[UTF-8])", CABegin is 10, CAEnd
      // is 15 (the ']' itself) and CAValue is "UTF-8".
      if (name == "CA" && !root.HasCA) {
        root.HasCA = true;
        root.CABegin = begin;
        root.CAEnd = c.Pos();
        root.CAValue = value;
      }
      anyValue = true;
      runEnd = c.Pos() + 1;
      c.Next(false);
    }
    // The first property with a complete value moves InsertAt past its last ']'. In the same text
    // GM[1] closes at 6, so InsertAt becomes 7, right after GM[1].
    if (anyValue && firstRun) {
      root.InsertAt = runEnd;
      firstRun = false;
    }
  }
  return root;
}

bool PrepareSgfText(TCharsets& charsets, std::string_view raw, std::string& out, std::string& error) {
  std::string_view body = raw;
  const bool bom = body.substr(0, 3) == "\xEF\xBB\xBF";
  if (bom)
    body.remove_prefix(3);
  // ASCII texts are returned before CA is looked at, so an ASCII text declaring any charset is
  // stored as it is.
  if (IsAscii(body)) {
    out.assign(body);
    return true;
  }

  // Only HasCA and CAValue of this root are used; its offsets are never applied to the output.
  const TSgfRoot source = FindSgfRoot(body);
  bool utf8;
  std::size_t invalid = std::string_view::npos;  // known when the bytes alone decided
  if (bom) {
    utf8 = true;
  } else if (source.HasCA) {
    const TCharsetName cs = Classify(source.CAValue);
    if (cs == TCharsetName::Other) {
      error = "declares the charset CA[" + source.CAValue + "]; only UTF-8 and GB2312/GBK texts can be packed";
      return false;
    }
    utf8 = cs == TCharsetName::Utf8;
  } else {
    invalid = FindInvalidUtf8(body);
    utf8 = invalid == std::string_view::npos;
  }

  std::string converted;
  std::size_t bad = 0;
  if (!utf8) {
    // The conversion only proves the bytes are GBK; its result is discarded and the stored text is
    // body as it came, mark removed.
    if (!charsets.GbkToUtf8(body, converted, bad)) {
      error = "line " + std::to_string(LineOf(body, bad)) + ": byte " + Hex(static_cast<unsigned char>(body[bad])) +
              (source.HasCA ? " is not GBK text, although CA[" + source.CAValue + "] says so"
                            : " is neither UTF-8 nor GBK text");
      return false;
    }
    out.assign(body);
    return true;
  }

  // Only the branch without mark or CA has already scanned for invalid UTF-8. After a mark or a
  // UTF-8 CA the scan runs here, so a false claim is refused rather than converted.
  if (bom || source.HasCA)
    invalid = FindInvalidUtf8(body);
  if (invalid != std::string_view::npos) {
    error = "line " + std::to_string(LineOf(body, invalid)) + ": byte " +
            Hex(static_cast<unsigned char>(body[invalid])) + " is not UTF-8 text, although " +
            (bom ? std::string("the byte order mark") : "CA[" + source.CAValue + "]") + " says so";
    return false;
  }
  if (!charsets.Utf8ToGbk(body, converted, bad)) {
    error = "line " + std::to_string(LineOf(body, bad)) + ": the character " + DescribeUtf8At(body, bad) +
            " cannot be represented in GBK";
    return false;
  }
  bool gb2312 = true;
  out = EscapeGbk(converted, gb2312);
  const std::string charset = gb2312 ? "gb2312" : "GBK";
  // The root is found again on the escaped GBK text, because the offsets in source point into the
  // UTF-8 bytes.
  const TSgfRoot root = FindSgfRoot(out);
  // An existing first CA value is overwritten in place; otherwise CA is inserted only when the
  // text has a tree.
  if (root.HasCA)
    out.replace(root.CABegin, root.CAEnd - root.CABegin, charset);
  else if (root.Implicit)
    out.insert(root.InsertAt, ";CA[" + charset + "]");
  else if (root.HasTree)
    out.insert(root.InsertAt, "CA[" + charset + "]");
  return true;
}

bool PrepareName(TCharsets& charsets, std::string_view raw, std::string& out, std::string& error) {
  std::size_t bad = 0;
  // ASCII is tested first so it skips conversion. A name valid as UTF-8 is converted; anything
  // else must decode as GBK and is then kept as given.
  if (IsAscii(raw)) {
    out.assign(raw);
  } else if (FindInvalidUtf8(raw) == std::string_view::npos) {
    if (!charsets.Utf8ToGbk(raw, out, bad)) {
      error = "the character " + DescribeUtf8At(raw, bad) + " in the name cannot be represented in GBK";
      return false;
    }
  } else {
    std::string utf8;
    if (!charsets.GbkToUtf8(raw, utf8, bad)) {
      error = "the name is neither UTF-8 nor GBK";
      return false;
    }
    out.assign(raw);
  }
  // The limit applies to the stored GBK bytes, so a UTF-8 name is measured after conversion.
  if (out.size() > kMaxGosName) {
    error = "the name takes " + std::to_string(out.size()) + " bytes in GBK; a library name holds at most 255";
    return false;
  }
  return true;
}

bool NameToUtf8(TCharsets& charsets, std::string_view name, std::string& out) {
  std::size_t bad = 0;
  if (IsAscii(name)) {
    out.assign(name);
    return true;
  }
  // On failure out is set to the raw bytes, so the caller still has a name alongside the false
  // result.
  if (charsets.GbkToUtf8(name, out, bad))
    return true;
  out.assign(name);
  return false;
}
