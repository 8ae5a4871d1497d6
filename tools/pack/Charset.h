#pragma once

// Text encodings for the packing tool: UTF-8 checks, and UTF-8 <-> GBK through the C library's
// iconv. The library itself never converts; only this tool does, on the way in and out.

#include "TextBytes.h"

#include <cstddef>
#include <string>
#include <string_view>

// The two iconv conversions the tool needs, opened once and reused for every text.
class TCharsets {
public:
  //Opens the conversions; throws std::runtime_error when the C library has no GBK.
  TCharsets();
  ~TCharsets();
  TCharsets(const TCharsets&) = delete;
  TCharsets& operator=(const TCharsets&) = delete;

  //UTF-8 text to GBK. False when a character has no GBK form (or the text is not UTF-8);
  //badOffset is then the byte offset of that character in text.
  bool Utf8ToGbk(std::string_view text, std::string& out, std::size_t& badOffset);
  //GBK text to UTF-8. False when the text is not well-formed GBK; badOffset as above.
  bool GbkToUtf8(std::string_view text, std::string& out, std::size_t& badOffset);

private:
  bool Convert(void* cd, std::string_view text, std::string& out, std::size_t& badOffset);
  void* FToGbk;
  void* FToUtf8;
};
