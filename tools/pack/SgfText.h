#pragma once

// Preparing SGF texts and names for the library: GBK bytes, with the root's CA property saying
// what the text is.

#include "Charset.h"

#include <cstddef>
#include <string>
#include <string_view>

// The root node of the first game tree of an SGF text, found by the same rules as the kernel's
// SGF reader, so that what this tool reads and changes is what the program reads.
struct TSgfRoot {
  bool HasTree = false;       // false when the reader would find no root at all
  bool Implicit = false;      // the root is the empty node the reader makes for "((" or "()"
  std::size_t InsertAt = 0;   // where a new root property can go without changing anything else
  bool HasCA = false;         // the root has a CA property with a complete first value
  std::size_t CABegin = 0;    // the raw bytes of that first value: between '[' and ']'
  std::size_t CAEnd = 0;
  std::string CAValue;        // that first value as the reader gives it
};

//Locate the root node of text and its CA property.
TSgfRoot FindSgfRoot(std::string_view text);

/* The text of one SGF file as the library stores it. The rules, in order:
   1. A text that starts with a UTF-8 byte order mark is UTF-8; the mark is dropped.
   2. A text that is plain ASCII (after the mark) is kept as it is, CA and all.
   3. Otherwise the root's CA decides: UTF-8 means UTF-8; GB2312, GBK, GB18030 or CP936 mean
      GBK; any other charset is refused. Without CA, well-formed UTF-8 is UTF-8 and anything
      else is GBK.
   4. GBK text is kept byte for byte; it must be well-formed GBK.
   5. UTF-8 text is converted to GBK. Where a character's second GBK byte is ']' or '\' (as in
      乚, 81 5D), a backslash goes before that byte, so the byte-wise SGF reader takes it as part
      of the text. The root's CA is then set to "gb2312" when every character lies in GB2312,
      else to "GBK": the first CA value is replaced, or CA[...] is added after the root's first
      property (right after the root's ';' when it has none; as a node ";CA[...]" when the root
      is implicit). Nothing else changes, and a text without a game tree gets no CA.
   Applied to its own result, this answers the result unchanged.
   False, with a message (no file name) in error, when the text cannot be stored. */
bool PrepareSgfText(TCharsets& charsets, std::string_view raw, std::string& out, std::string& error);

//A folder or record name for the library: UTF-8 is converted to GBK, GBK and ASCII are kept.
//False with a message when the name has no GBK form, is neither, or is longer than 255 bytes.
bool PrepareName(TCharsets& charsets, std::string_view raw, std::string& out, std::string& error);

//A stored (GBK) name as UTF-8. False, with out the raw bytes, when the name is not GBK.
bool NameToUtf8(TCharsets& charsets, std::string_view name, std::string& out);
