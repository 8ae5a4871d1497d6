#include "Charset.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <stdexcept>

namespace {

iconv_t Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("the C library cannot convert from ") + from + " to " + to);
  return cd;
}

}  // namespace

TCharsets::TCharsets() : FToGbk(Open("GBK", "UTF-8")), FToUtf8(nullptr) {
  try {
    FToUtf8 = Open("UTF-8", "GBK");
  } catch (...) {
    iconv_close(static_cast<iconv_t>(FToGbk));
    throw;
  }
}

TCharsets::~TCharsets() {
  iconv_close(static_cast<iconv_t>(FToGbk));
  iconv_close(static_cast<iconv_t>(FToUtf8));
}

bool TCharsets::Utf8ToGbk(std::string_view text, std::string& out, std::size_t& badOffset) {
  // The C library's converter drops the tag characters U+E0000-U+E007F (F3 A0 80 80 to
  // F3 A0 81 BF) without a word, so two names could become one; they have no GBK form.
  for (std::size_t i = text.find('\xF3'); i != std::string_view::npos; i = text.find('\xF3', i + 1))
    if (text.substr(i + 1, 2) == "\xA0\x80" || text.substr(i + 1, 2) == "\xA0\x81") {
      badOffset = i;
      out.clear();
      return false;
    }
  return Convert(FToGbk, text, out, badOffset);
}

bool TCharsets::GbkToUtf8(std::string_view text, std::string& out, std::size_t& badOffset) {
  return Convert(FToUtf8, text, out, badOffset);
}

bool TCharsets::Convert(void* handle, std::string_view text, std::string& out, std::size_t& badOffset) {
  auto cd = static_cast<iconv_t>(handle);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.assign(text.size() * 3 / 2 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  std::size_t done = 0;
  while (inLeft > 0) {
    char* dst = out.data() + done;
    std::size_t outLeft = out.size() - done;
    const std::size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    done = out.size() - outLeft;
    if (r != static_cast<std::size_t>(-1))
      break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    badOffset = static_cast<std::size_t>(in - text.data());  // EILSEQ or a sequence cut off at the end
    out.clear();
    return false;
  }
  out.resize(done);
  return true;
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

std::size_t FindInvalidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0)
        lo = 0xA0;  // no overlong forms
      if (c == 0xED)
        hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0)
        lo = 0x90;
      if (c == 0xF4)
        hi = 0x8F;  // nothing above U+10FFFF
    } else {
      return i;
    }
    if (i + len > n || s[i + 1] < lo || s[i + 1] > hi)
      return i;
    for (std::size_t k = 2; k < len; ++k)
      if (s[i + k] < 0x80 || s[i + k] > 0xBF)
        return i;
    i += len;
  }
  return std::string_view::npos;
}

std::string DescribeUtf8At(std::string_view text, std::size_t offset) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (offset >= n)
    return "the end of the text";
  const unsigned char c = s[offset];
  std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  if (offset + len > n)
    len = n - offset;
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < len; ++k)
    cp = (cp << 6) | (s[offset + k] & 0x3F);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  return std::string(code) + " '" + std::string(text.substr(offset, len)) + "'";
}

int LineOf(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n')
      ++line;
  return line;
}
