/*
 * Wraps two iconv handles, UTF-8 to GBK and GBK to UTF-8, opened in the constructor and closed in
 * the destructor. Both public conversions go through Convert. Convert resets the handle, converts
 * the whole text into a buffer that grows as needed, and on failure reports the byte offset where
 * the input stopped.
 */
#include "Charset.h"

#include <cerrno>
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
  // This resets the shift state, so nothing left from an earlier text carries over into this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // The buffer starts at one and a half times the input plus 16 bytes, which is 31 for a 10-byte
  // text. E2BIG doubles it, and bytes already converted are kept because done is measured from the
  // buffer's start.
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
    // iconv has moved in past everything it converted, so in minus the start is the offset of the
    // byte where it stopped.
    badOffset = static_cast<std::size_t>(in - text.data());  // EILSEQ or a sequence cut off at the end
    out.clear();
    return false;
  }
  out.resize(done);
  return true;
}
