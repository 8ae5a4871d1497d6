// UTF-8 checks, the GBK conversions and natural name order.
#include "Charset.h"
#include "NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Each row gives the byte offset where FindInvalidUtf8 should report the first bad sequence, or
// npos for valid text. The offset is where the bad sequence starts: in "x\xE4\xB8" the 'x' is fine
// and the cut-off sequence begins at byte 1.
TEST(Charset, FindInvalidUtf8) {
  struct Row {
    std::string text;
    std::size_t bad;
  };
  const std::size_t ok = std::string_view::npos;
  const Row rows[] = {
      {"", ok}, {"abc", ok}, {"黑先", ok}, {"\xF0\x9F\x98\x80", ok}, {"a\xEF\xBB\xBF", ok},
      {"\x80", 0}, {"a\xC0\x80", 1}, {"\xC1\xBF", 0}, {"ab\xE0\x80\x80", 2}, {"\xED\xA0\x80", 0},
      {"\xF4\x90\x80\x80", 0}, {"\xF5\x80\x80\x80", 0}, {"x\xE4\xB8", 1}, {"\xE4\xB8\x41", 0},
      {"\xBA\xDA\xCF\xC8", 0},  // 黑先 in GBK
  };
  for (const Row& r : rows) {
    // PrintToString escapes the bytes, so a failing row prints readably even when it is not valid
    // UTF-8.
    SCOPED_TRACE(testing::PrintToString(r.text));
    EXPECT_EQ(FindInvalidUtf8(r.text), r.bad);
  }
}

// Each row must convert exactly in both directions. The rows cover empty text, ASCII that passes
// unchanged, and characters that take two bytes each in GBK.
TEST(Charset, Utf8AndGbkBothWays) {
  TCharsets charsets;
  struct Row {
    std::string utf8;
    std::string gbk;
  };
  const Row rows[] = {
      {"", ""},
      {"abc(;)", "abc(;)"},
      {"黑先", "\xBA\xDA\xCF\xC8"},
      {"习题训练", "\xCF\xB0\xCC\xE2\xD1\xB5\xC1\xB7"},
      {"·—～", "\xA1\xA4\xA1\xAA\xA1\xAB"},
      {"乚癩", "\x81\x5D\xB0\x5D"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.utf8);
    std::string out;
    std::size_t bad = 99;
    ASSERT_TRUE(charsets.Utf8ToGbk(r.utf8, out, bad));
    EXPECT_EQ(out, r.gbk);
    ASSERT_TRUE(charsets.GbkToUtf8(r.gbk, out, bad));
    EXPECT_EQ(out, r.utf8);
  }
}

// On failure, bad is the byte offset of the first character that cannot be converted. In "中\xFF"
// the three UTF-8 bytes of 中 come first, so the offset is 3.
TEST(Charset, ConversionFailuresSayWhere) {
  TCharsets charsets;
  std::string out;
  std::size_t bad = 0;
  EXPECT_FALSE(charsets.Utf8ToGbk("ab\xF0\x9F\x98\x80", out, bad));  // an emoji has no GBK form
  EXPECT_EQ(bad, 2u);
  EXPECT_FALSE(charsets.Utf8ToGbk("中\xFF", out, bad));
  EXPECT_EQ(bad, 3u);
  // Tag characters (U+E0000-U+E007F) have no GBK form either; the C library drops them silently.
  for (const std::string tag : {"\xF3\xA0\x80\x80", "\xF3\xA0\x80\x81", "\xF3\xA0\x81\xBF"}) {
    SCOPED_TRACE(testing::PrintToString(tag));
    EXPECT_FALSE(charsets.Utf8ToGbk("ab" + tag, out, bad));
    EXPECT_EQ(bad, 2u);
  }
  // These GBK inputs are malformed. Only the failure is checked here, not the offset.
  for (const std::string& gbk : {std::string("a\x81\x20"), std::string("\xFF"), std::string("\xBA\xDA\xCF")}) {
    SCOPED_TRACE(testing::PrintToString(gbk));
    EXPECT_FALSE(charsets.GbkToUtf8(gbk, out, bad));
  }
  // A converter works again after a failure.
  ASSERT_TRUE(charsets.Utf8ToGbk("中文", out, bad));
  EXPECT_EQ(out, "\xD6\xD0\xCE\xC4");
}

TEST(Charset, Messages) {
  EXPECT_EQ(DescribeUtf8At("a中", 1), "U+4E2D '中'");
  EXPECT_EQ(DescribeUtf8At("\xF0\x9F\x98\x80", 0), "U+1F600 '\xF0\x9F\x98\x80'");
  EXPECT_EQ(LineOf("a\nb\nc", 0), 1);
  EXPECT_EQ(LineOf("a\nb\nc", 2), 2);
  EXPECT_EQ(LineOf("a\nb\nc", 4), 3);
}

// Digit runs compare by value even beyond 64 bits (the 20-digit pair). Leading zeros tie and byte
// order then decides, so "01" comes before "1". Case is ignored, with byte order putting A before
// a. A shorter name sorts first: "1" before "1 " before "1a".
TEST(NaturalOrder, SortsNamesAsPeopleCount) {
  const std::string ti = "\xCC\xE2";     // 题
  const std::string di = "\xB5\xDA";     // 第
  const std::string chu = "\xB3\xF5";    // 初 (chu)
  const std::string zhong = "\xD6\xD0";  // 中 (zhong)
  std::vector<std::string> names = {"10", "2", "1", di + "10" + ti, di + "2" + ti, "b", "A", "a", "01", "x100y",
                                    "x20y", zhong, chu, "1a", "1 ", "", "99999999999999999999",
                                    "100000000000000000000"};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
  const std::vector<std::string> expected = {"", "01", "1", "1 ", "1a", "2", "10", "99999999999999999999",
                                             "100000000000000000000", "A", "a", "b", "x20y", "x100y", chu,
                                             di + "2" + ti, di + "10" + ti, zhong};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(NaturalCompare("007", "7"), 0);
  EXPECT_TRUE(NaturalLess("007", "7"));  // byte order settles the tie
  EXPECT_EQ(NaturalCompare("Abc", "aBC"), 0);
  // Second bytes of GBK characters are neither letters nor digits: 丄 (81 41) and 乤 (81 61)
  // differ, and a letter after a character still ignores case.
  EXPECT_LT(NaturalCompare("\x81\x41", "\x81\x61"), 0);
  EXPECT_EQ(NaturalCompare(zhong + "A", zhong + "a"), 0);
  EXPECT_EQ(NaturalCompare(zhong + zhong + "A", zhong + zhong + "a"), 0);
}
