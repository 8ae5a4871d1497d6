// Preparing SGF texts and names for the library: encodings, the CA property and escapes.
#include "GoKernel.h"
#include "SgfText.h"

#include <gtest/gtest.h>

namespace {

const std::string kHeiXian = "\xBA\xDA\xCF\xC8";  // 黑先 in GBK

// Loads the SGF text into a fresh kernel through a memory stream and returns the text of the named
// property on the kernel's root, so the tests can check what the kernel itself reads from a
// prepared text.
std::string RootProp(std::string_view sgf, std::string_view name) {
  TGoKernel kernel;
  TMemoryStream stream{std::string(sgf)};
  kernel.LoadFromStream(stream);
  return GetPropText(kernel.Root, name);
}

}  // namespace

// Each row gives a text, whether a game tree is found, whether its root is implicit, where a CA
// property would go and the root's CA value. For "(;GM[1]FF[4])" the offset is 7, just after the
// first property GM[1]. For "(;CA[cut" it is 2, right after the ';', because the value never
// closes. A CA in a later node, as in "(;B[aa];CA[UTF-8])", does not count. In "(;C A [ x\]y ])"
// the identifier spans a blank, the escape is removed, and the blank before x is dropped while the
// one after y stays.
TEST(SgfText, FindRoot) {
  struct Row {
    std::string text;
    bool tree;
    bool implicit;
    std::size_t insertAt;
    std::string ca;  // "-" for none
  };
  const Row rows[] = {
      {"no tree", false, false, 0, "-"},
      {"(", false, false, 0, "-"},
      {"x ( ;", true, false, 5, "-"},
      {"(;GM[1]FF[4])", true, false, 7, "-"},
      {"( \n((;B[aa]))", true, true, 3, "-"},
      {"()", true, true, 1, "-"},
      {"(;CA[UTF-8])", true, false, 11, "UTF-8"},
      {"(;C A [ x\\]y ])", true, false, 14, "x]y "},
      {"(;B[aa];CA[UTF-8])", true, false, 7, "-"},
      {"(;[CA[x]])", true, false, 8, "x"},  // a '[' that follows no identifier is skipped
      {"(;CA[cut", true, false, 2, "-"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const TSgfRoot root = FindSgfRoot(r.text);
    EXPECT_EQ(root.HasTree, r.tree);
    EXPECT_EQ(root.Implicit, r.implicit);
    // Rows without a tree give no meaningful offset, so it is checked only when a tree is found.
    if (r.tree) {
      EXPECT_EQ(root.InsertAt, r.insertAt);
    }
    // An absent CA is mapped to "-" so that one string column covers both cases.
    EXPECT_EQ(root.HasCA ? root.CAValue : "-", r.ca);
  }
}

// UTF-8 input becomes GBK bytes and gets CA[gb2312], or CA[GBK] when a character lies outside
// GB2312. The CA goes after the root's first property with all its values, replaces the whole
// first value of an existing CA, or goes right after ';' when the root has no valued property. An
// implicit root gets a new "(;CA[gb2312]" node around the tree. Text outside the tree is converted
// too, and with no tree at all no CA is added.
TEST(SgfText, PreparedTexts) {
  struct Row {
    const char* what;
    std::string in;
    std::string out;
  };
  const Row rows[] = {
      {"ASCII is kept", "(;SZ[9];B[cc])", "(;SZ[9];B[cc])"},
      {"ASCII keeps its CA", "(;CA[UTF-8]SZ[9])", "(;CA[UTF-8]SZ[9])"},
      {"a byte order mark is dropped", "\xEF\xBB\xBF(;SZ[9])", "(;SZ[9])"},
      {"UTF-8 without CA", "(;GM[1]FF[4]SZ[19]C[黑先])", "(;GM[1]CA[gb2312]FF[4]SZ[19]C[" + kHeiXian + "])"},
      {"CA[UTF-8] is replaced", "(;CA[UTF-8]C[黑先])", "(;CA[gb2312]C[" + kHeiXian + "])"},
      {"the whole CA value is replaced", "(;CA[ utf-8 ]C[黑先])", "(;CA[gb2312]C[" + kHeiXian + "])"},
      {"an identifier across a blank", "(;C A[UTF-8]C[黑先])", "(;C A[gb2312]C[" + kHeiXian + "])"},
      {"only CA's first value changes", "(;C[黑先]CA[UTF8][x])", "(;C[" + kHeiXian + "]CA[gb2312][x])"},
      {"the byte order mark wins over a CA", "\xEF\xBB\xBF(;CA[gb2312]C[黑先])", "(;CA[gb2312]C[" + kHeiXian + "])"},
      {"GBK without CA is kept", "(;C[" + kHeiXian + "])", "(;C[" + kHeiXian + "])"},
      {"GBK with CA is kept", "(;CA[GB2312]C[" + kHeiXian + "])", "(;CA[GB2312]C[" + kHeiXian + "])"},
      {"GB18030 declared, GBK content", "(;CA[GB18030]C[" + kHeiXian + "])", "(;CA[GB18030]C[" + kHeiXian + "])"},
      {"a second byte ']' is escaped; outside GB2312 says GBK", "(;C[乚])", "(;C[\x81\\\x5D]CA[GBK])"},
      {"a second byte after an escape", "(;C[\\乚])", "(;C[\\\x81\\\x5D]CA[GBK])"},
      {"GB2312 punctuation", "(;C[·—～])", "(;C[\xA1\xA4\xA1\xAA\xA1\xAB]CA[gb2312])"},
      {"an implicit root gets a node", "((;B[aa]C[黑先]))", "(;CA[gb2312](;B[aa]C[" + kHeiXian + "]))"},
      {"text before the tree", "中 (;C[黑先])", "\xD6\xD0 (;C[" + kHeiXian + "]CA[gb2312])"},
      {"no tree: converted, no CA", "中文", "\xD6\xD0\xCE\xC4"},
      {"a root without values", "(;)中", "(;CA[gb2312])\xD6\xD0"},
      {"a root without values, then nodes", "(;;C[黑先])", "(;CA[gb2312];C[" + kHeiXian + "])"},
      {"a dropped identifier", "(;AB ;C[黑先])", "(;CA[gb2312]AB ;C[" + kHeiXian + "])"},
      {"after the first property", "(;B[aa][bb] W[cc];C[黑先])", "(;B[aa][bb]CA[gb2312] W[cc];C[" + kHeiXian + "])"},
      {"line breaks are kept", "(;C[黑\r\n先])", "(;C[\xBA\xDA\r\n\xCF\xC8]CA[gb2312])"},
      {"a foreign CA with ASCII text", "(;CA[Big5]C[abc])", "(;CA[Big5]C[abc])"},
  };
  // One charset object is shared by all rows.
  TCharsets charsets;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::string out;
    std::string error;
    ASSERT_TRUE(PrepareSgfText(charsets, r.in, out, error)) << error;
    EXPECT_EQ(out, r.out);
    // Packing what was packed changes nothing, so extracting and packing again is exact.
    std::string again;
    ASSERT_TRUE(PrepareSgfText(charsets, out, again, error)) << error;
    EXPECT_EQ(again, out);
  }
}

TEST(SgfText, KernelReadsTheConvertedText) {
  TCharsets charsets;
  std::string out;
  std::string error;
  // The first C value holds a character whose second GBK byte equals ']', so the prepared text
  // must escape it for the kernel to read the value back whole.
  ASSERT_TRUE(PrepareSgfText(charsets, "(;SZ[9]C[乚]AB[cc];B[dd]C[\\]癩])", out, error));
  // The kernel removes the escape and yields the two raw bytes.
  EXPECT_EQ(RootProp(out, "C"), "\x81\x5D");
  EXPECT_EQ(RootProp(out, "CA"), "GBK");
  EXPECT_EQ(RootProp(out, "SZ"), "9");

  ASSERT_TRUE(PrepareSgfText(charsets, "((;C[黑先]))", out, error));
  EXPECT_EQ(RootProp(out, "CA"), "gb2312");
  TGoKernel kernel;
  TMemoryStream stream(out);
  kernel.LoadFromStream(stream);
  // The converted comment sits in the node that the wrapped tree became, so it is read there
  // rather than on the new root.
  const TGoNode* child = FirstChildNode(kernel.Root->Next);
  EXPECT_EQ(GetPropText(child, "C"), kHeiXian);
}

// Each text must be refused with an error containing the fragment. Line numbers are counted by
// newlines, and the message names the code point or the byte, plus the CA value or byte order mark
// that conflicts with the content.
TEST(SgfText, RefusedTexts) {
  struct Row {
    const char* what;
    std::string in;
    std::string error;
  };
  const Row rows[] = {
      {"no GBK form", "(;C[😀])", "line 1: the character U+1F600 '😀' cannot be represented in GBK"},
      {"no GBK form, line 2", "(;C[a]\n;C[b😀])", "line 2: the character U+1F600"},
      {"CA says UTF-8, text is GBK", "(;CA[UTF-8]C[" + kHeiXian + "])",
       "line 1: byte 0xBA is not UTF-8 text, although CA[UTF-8] says so"},
      {"a byte order mark, text is GBK", "\xEF\xBB\xBF(;C[" + kHeiXian + "])",
       "is not UTF-8 text, although the byte order mark says so"},
      {"CA says GBK, text is not", "(;CA[gb2312]C[\xFF\xFF])", "byte 0xFF is not GBK text, although CA[gb2312] says so"},
      {"neither", "(;C[\xFF])", "line 1: byte 0xFF is neither UTF-8 nor GBK text"},
      {"a charset the tool does not take", "(;CA[Big5]C[\xA4\xA4])",
       "declares the charset CA[Big5]; only UTF-8 and GB2312/GBK texts can be packed"},
  };
  TCharsets charsets;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::string out;
    std::string error;
    EXPECT_FALSE(PrepareSgfText(charsets, r.in, out, error));
    // A substring match lets a row give only the part of the message it cares about.
    EXPECT_NE(error.find(r.error), std::string::npos) << error;
  }
}

// Names are converted from UTF-8 to GBK, and names that are already GBK are kept. Characters with
// no GBK form, and bytes that are neither encoding, are refused. The GBK result may hold at most
// 255 bytes: 255 'n' pass and 256 fail.
TEST(SgfText, Names) {
  TCharsets charsets;
  struct Row {
    std::string in;
    bool ok;
    std::string out;  // or a part of the error
  };
  const Row rows[] = {
      {"abc 1", true, "abc 1"},
      {"习题训练", true, "\xCF\xB0\xCC\xE2\xD1\xB5\xC1\xB7"},
      {"\xCF\xB0\xCC\xE2", true, "\xCF\xB0\xCC\xE2"},  // already GBK
      {"a😀", false, "U+1F600"},
      {"\xFF\xFF", false, "neither UTF-8 nor GBK"},
      {std::string(255, 'n'), true, std::string(255, 'n')},
      {std::string(256, 'n'), false, "256 bytes in GBK"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    std::string out;
    std::string error;
    EXPECT_EQ(PrepareName(charsets, r.in, out, error), r.ok);
    if (r.ok) {
      EXPECT_EQ(out, r.out);
    } else {
      EXPECT_NE(error.find(r.out), std::string::npos) << error;
    }
  }
  std::string utf8;
  // NameToUtf8 turns GBK back into UTF-8. On failure it returns false and leaves the input bytes
  // in the output, as the "\xFF" case checks.
  EXPECT_TRUE(NameToUtf8(charsets, "\xCF\xB0\xCC\xE2", utf8));
  EXPECT_EQ(utf8, "习题");
  EXPECT_FALSE(NameToUtf8(charsets, "\xFF", utf8));
  EXPECT_EQ(utf8, "\xFF");
}
