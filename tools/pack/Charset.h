#pragma once

// Text encodings for the packing tool: UTF-8 checks, and UTF-8 <-> GBK through the C library's
// iconv. The library itself never converts; only this tool does, on the way in and out.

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

//Whether every byte is below 128.
bool IsAscii(std::string_view text);
//The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms,
//no surrogates, nothing above U+10FFFF), or npos when the whole text is well-formed.
std::size_t FindInvalidUtf8(std::string_view text);
//The character at offset of well-formed UTF-8 text, as "U+4E2D '中'" for messages.
std::string DescribeUtf8At(std::string_view text, std::size_t offset);
//The 1-based line number of a byte offset.
int LineOf(std::string_view text, std::size_t offset);
