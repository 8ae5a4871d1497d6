#pragma once

// The character set of an SGF file from the wild, and its text as UTF-8. SGF's structure is
// ASCII, but Shift-JIS and Big5 put ']' and '\' in second bytes, so the text is converted to
// UTF-8 before any SGF reader sees it.

#include <cstddef>
#include <string>
#include <string_view>

// How the encoding of a text was settled.
enum class TCharsetSource {
  Ascii,      // nothing but ASCII (and no ISO-2022 escapes): any declaration is moot
  Bom,        // a byte order mark
  Declared,   // the root's CA, which the bytes bear out
  Utf8,       // no usable CA, and the bytes are well-formed UTF-8
  Detected,   // ICU's detector
};

// A text decoded to UTF-8, and how.
struct TDecodedText {
  std::string Utf8;                 // the text, without byte order mark
  std::string Encoding;             // "UTF-8", "GB18030", "Shift_JIS" ...
  TCharsetSource Source = TCharsetSource::Ascii;
  int Confidence = -1;              // the detector's confidence 0..100 when Detected, else -1
  std::string Declared;             // the CA value found in the bytes, empty when none
  bool Overruled = false;           // Declared was given and the bytes contradicted it
  std::size_t Replaced = 0;         // bytes no candidate could decode, shown as U+FFFD
  std::size_t FirstReplaced = 0;    // the offset in the raw bytes of the first of them
};

//Decode raw SGF bytes: a BOM first, then an honest CA, then well-formed UTF-8, then ICU's
//detector among the CJK, UTF-16 and Latin encodings. Never fails: bytes that no candidate
//decodes become U+FFFD and are counted in Replaced.
TDecodedText DecodeSgfBytes(std::string_view raw);

//The text of an SGF value of the root of the first game tree, read from raw bytes: CA is
//ASCII in every encoding the detector knows except UTF-16. Empty when there is none.
std::string FindRootCA(std::string_view raw);

//Convert UTF-8 to the named ICU encoding. False (and out unchanged) when the converter is
//unknown or a character has no form in it.
bool ConvertFromUtf8(std::string_view utf8, const char* encoding, std::string& out);
