// Record and library bytes decoded for the window.
#include "TextDecoder.h"

#include <gtest/gtest.h>

TEST(TextDecoder, CharsetChoosesTheDecoding) {
  const struct {
    const char* Name;
    std::string_view Bytes;
    std::string_view Charset;
    const char* Utf8;  // the text expected, as UTF-8
  } rows[] = {
      {"GBK without a charset", "\xBC\xD7\xD2\xD2", "", "\xE7\x94\xB2\xE4\xB9\x99"},
      {"GBK with a GB charset", "\xBC\xD7", "gb2312", "\xE7\x94\xB2"},
      {"UTF-8 declared", "\xE7\x94\xB2", "UTF-8", "\xE7\x94\xB2"},
      {"UTF-8 in other spellings", "\xE7\x94\xB2", " utf8 ", "\xE7\x94\xB2"},
      {"ASCII either way", "Black to play", "", "Black to play"},
      {"four-byte GB18030", "\x81\x30\x81\x30", "", "\xC2\x80"},
  };
  // An empty charset and gb2312 both take the GB18030 path; only UTF-8 names, trimmed and compared
  // without case, take the UTF-8 path.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(DecodeText(r.Bytes, r.Charset), QString::fromUtf8(r.Utf8));
  }
  // GbkText passes no charset, so it takes the GB18030 path like the first row.
  EXPECT_EQ(GbkText("\xB4\xF0\xCC\xE2"), QString::fromUtf8("\xE7\xAD\x94\xE9\xA2\x98"));
}
