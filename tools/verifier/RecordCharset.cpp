/*
 * Converts a record's bytes to UTF-8 through iconv, choosing the source character set from the
 * name the record declares. DecodeRecordText folds that name, then either checks the bytes as
 * UTF-8 or converts them from GB18030 or from the name as given, and sets why when the conversion
 * fails.
 */
#include "RecordCharset.h"

#include <cerrno>
#include <iconv.h>

namespace {

// The name without case, blanks, '-' and '_', for comparing charset names.
std::string Folded(std::string_view name) {
  // For example "GB_2312" folds to "gb2312" and "UTF-8" to "utf8"; only ASCII capitals are
  // lowered.
  std::string key;
  for (const char c : name)
    if (c != '-' && c != '_' && c != ' ' && c != '\t')
      key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c);
  return key;
}

bool IsGbFamily(const std::string& key) {
  for (const char* gb : {"gb2312", "gbk", "gb18030", "cp936", "ms936", "windows936", "euccn", "csgb2312"})
    if (key == gb)
      return true;
  return false;
}

// Convert with the C library; false when the text is not in that character set.
bool Convert(const char* from, std::string_view bytes, std::string& out) {
  const iconv_t cd = iconv_open("UTF-8", from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    return false;
  // One iconv call writes the whole text, so the buffer is sized up front at four output bytes per
  // input byte plus four.
  out.assign(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* dst = out.data();
  std::size_t outLeft = out.size();
  const std::size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1))
    return false;
  out.resize(out.size() - outLeft);
  return true;
}

}  // namespace

bool DecodeRecordText(std::string_view bytes, std::string_view charset, std::string& utf8, std::string& why) {
  const std::string key = Folded(charset);
  // With no declared name, bytes that pass a UTF-8 to UTF-8 conversion are taken as UTF-8; any
  // other bytes fall through to GB18030.
  if (key == "utf8" || (key.empty() && Convert("UTF-8", bytes, utf8))) {
    if (!Convert("UTF-8", bytes, utf8)) {
      why = "the text is not well-formed UTF-8";
      return false;
    }
    return true;
  }
  // Any other name is passed to iconv unfolded; iconv_open fails on a name it does not know, and
  // the text is then reported as unreadable in that set.
  const std::string from = key.empty() || IsGbFamily(key) ? "GB18030" : std::string(charset);
  if (!Convert(from.c_str(), bytes, utf8)) {
    why = "the text cannot be read as " + from;
    return false;
  }
  return true;
}
