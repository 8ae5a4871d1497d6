#include "ImportCharset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Encode(std::string_view utf8, const char* encoding) {
  std::string out;
  EXPECT_TRUE(ConvertFromUtf8(utf8, encoding, out)) << encoding;
  return out;
}

std::string Sgf(std::string_view ca, std::string_view comment) {
  std::string s = "(;GM[1]FF[4]";
  if (!ca.empty())
    s += "CA[" + std::string(ca) + "]";
  return s + "SZ[19]AB[dd]AW[de]C[" + std::string(comment) + "];B[ee]C[RIGHT])";
}

// One row per encoding: the comment is written in it, the file declares what Declared says,
// and the decoded text must be the original UTF-8 with the encoding named as Expected.
struct TEncodingCase {
  const char* Encoding;
  const char* Declared;
  const char* Comment;
  const char* Expected;
  TCharsetSource Source;
};

const TEncodingCase kEncodingCases[] = {
    {"GB18030", "", "黑先活。这道题考察眼位的做法，注意白棋的反击，不要贪吃子，先做眼再说。", "GB18030",
     TCharsetSource::Detected},
    {"GB18030", "gb2312", "黑先活", "gb2312", TCharsetSource::Declared},
    // 乚 is GBK, not GB2312: a GB2312 label covers it, and its second byte is ']'.
    {"GB18030", "GB2312", "乚字形，黑先", "GB2312", TCharsetSource::Declared},
    {"windows-950", "", "黑先活。這道題考察眼位的做法，注意白棋的反擊，不要貪吃子，先做眼再說。許功蓋", "Big5",
     TCharsetSource::Detected},
    {"windows-950", "Big5", "許功蓋", "Big5", TCharsetSource::Declared},
    // ソ (83 5C) and 表 (95 5C) end in '\' in Shift-JIS.
    {"windows-31j", "", "黒先生き。ソ表能力、この問題は眼の作り方を問うものです。白の反撃に注意してください。",
     "Shift_JIS", TCharsetSource::Detected},
    {"windows-31j", "SJIS", "ソ表", "SJIS", TCharsetSource::Declared},
    {"windows-949", "", "흑선 삶. 이 문제는 눈을 만드는 방법을 묻습니다. 백의 반격에 주의하십시오. 잡아먹지 마세요.",
     "EUC-KR", TCharsetSource::Detected},
    {"ISO-2022-JP", "", "黒先生き。この問題は眼の作り方を問うものです。", "ISO-2022-JP", TCharsetSource::Detected},
    {"windows-1252", "", "Black to play. Noël's problème: the élève must live, façade déjà vu.", "ISO-8859-1",
     TCharsetSource::Detected},
    {"windows-1252", "ISO-8859-1", "Noël", "ISO-8859-1", TCharsetSource::Declared},
    {"UTF-8", "", "黑先活", "UTF-8", TCharsetSource::Utf8},
    {"UTF-8", "UTF-8", "黑先活", "UTF-8", TCharsetSource::Declared},
};

TEST(ImportCharset, DecodesEachEncodingToTheSameText) {
  for (const TEncodingCase& c : kEncodingCases) {
    SCOPED_TRACE(std::string(c.Encoding) + " declared as '" + c.Declared + "': " + c.Comment);
    const std::string text = Sgf(c.Declared, c.Comment);
    const TDecodedText d = DecodeSgfBytes(Encode(text, c.Encoding));
    EXPECT_EQ(d.Utf8, text);
    EXPECT_EQ(d.Encoding, c.Expected);
    EXPECT_EQ(d.Source, c.Source);
    EXPECT_FALSE(d.Overruled);
    EXPECT_EQ(d.Replaced, 0u);
    if (c.Source == TCharsetSource::Detected)
      EXPECT_GE(d.Confidence, 0);
    else
      EXPECT_EQ(d.Confidence, -1);
  }
}

TEST(ImportCharset, ByteOrderMarksDecide) {
  const std::string text = Sgf("GB2312", "黑先活");
  struct TCase {
    const char* Encoding;
    std::string Bom;
  } cases[] = {{"UTF-8", "\xEF\xBB\xBF"}, {"UTF-16LE", "\xFF\xFE"}, {"UTF-16BE", "\xFE\xFF"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Encoding);
    const TDecodedText d = DecodeSgfBytes(c.Bom + Encode(text, c.Encoding));
    EXPECT_EQ(d.Utf8, text);
    EXPECT_EQ(d.Encoding, c.Encoding);
    EXPECT_EQ(d.Source, TCharsetSource::Bom);
  }
}

// A label the bytes contradict: each row's text is written in one encoding and labelled with
// another, as editors that re-save a file without touching its CA leave it.
TEST(ImportCharset, OverrulesALyingDeclaration) {
  const std::string comment = "黑先活。这道题考察眼位的做法，注意白棋的反击，不要贪吃子，先做眼再说。";
  struct TCase {
    const char* Encoding;
    const char* Declared;
    const char* Expected;
  } cases[] = {
      {"UTF-8", "GB2312", "UTF-8"},
      {"UTF-8", "ISO-8859-1", "UTF-8"},
      {"GB18030", "UTF-8", "GB18030"},
      {"GB18030", "ISO-8859-1", "GB18030"},
      {"windows-950", "Shift_JIS", "Big5"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Encoding) + " labelled " + c.Declared);
    const std::string text = Sgf(c.Declared, c.Encoding == std::string("windows-950") ? "許功蓋黑先活。這道題考察眼位的做法，注意白棋的反擊，不要貪吃子" : comment);
    const TDecodedText d = DecodeSgfBytes(Encode(text, c.Encoding));
    EXPECT_EQ(d.Utf8, text);
    EXPECT_EQ(d.Encoding, c.Expected);
    EXPECT_TRUE(d.Overruled);
    EXPECT_EQ(d.Declared, c.Declared);
  }
}

TEST(ImportCharset, AsciiNeedsNoDecision) {
  const TDecodedText d = DecodeSgfBytes("(;CA[Big5]C[Black to play];B[aa])");
  EXPECT_EQ(d.Encoding, "ASCII");
  EXPECT_EQ(d.Source, TCharsetSource::Ascii);
  EXPECT_EQ(d.Utf8, "(;CA[Big5]C[Black to play];B[aa])");
}

TEST(ImportCharset, CountsBytesNothingDecodes) {
  // 0x80 and 0xFF are no lead byte of GB18030, Big5, Shift-JIS or EUC-KR, and not UTF-8; the
  // page that decodes every byte is the fallback, but the label forbids it.
  const TDecodedText d = DecodeSgfBytes("(;CA[UTF-8]C[ok\n\xFF\xFF\xFF];B[aa])");
  EXPECT_TRUE(d.Overruled);
  EXPECT_NE(d.Utf8.find(";B[aa])"), std::string::npos);
}

}  // namespace
