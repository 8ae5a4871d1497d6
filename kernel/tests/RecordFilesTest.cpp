// Real record files: foreign encodings pass through untouched, damaged files load what they can.
#include "TestUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The file is opened in binary mode, so bytes such as CR LF and non-ASCII text reach Load
// unchanged.
std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(TOVIK_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

TEST(RecordFiles, GbkTextWithoutCharsetIsKeptByteForByte) {
  TGoKernel k;
  Load(k, ReadData("gbk-no-ca.sgf"));
  // The comment bytes must come back exactly as stored in the file, with no charset conversion.
  EXPECT_EQ(GetPropText(k.Root, "C"), "\xba\xda\xcf\xc8\xbb\xee");  // 黑先活 in GBK
  EXPECT_EQ(k.FirstColour, kBlack);
  ASSERT_TRUE(k.GoToNext(1));
  // The KEY property on the first move node survives loading.
  EXPECT_NE(FindProp(k.Current, {"KEY"}), nullptr);
  EXPECT_EQ(CheckKernelTree(k), "");
}

TEST(RecordFiles, Utf8WithByteOrderMarkLoads) {
  TGoKernel k;
  Load(k, ReadData("utf8-bom.sgf"));
  EXPECT_EQ(k.Size, 9);
  EXPECT_EQ(GetPropText(k.Root, "C"), "\xe9\xbb\x91\xe5\x85\x88\xe5\x90\x83\xe7\x99\xbd");  // 黑先吃白
  EXPECT_EQ(k.GetCell(2, 2).Colour, kBlack);
  EXPECT_EQ(k.GetCell(2, 3).Colour, kWhite);
}

TEST(RecordFiles, TruncatedRecordKeepsWhatWasComplete) {
  TGoKernel k;
  Load(k, ReadData("truncated.sgf"));
  // Only the part read before the file breaks off is kept, down to the one move in the variation.
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[cc];B[dd](;W[ee]))");
  EXPECT_TRUE(k.GoToTail());
  EXPECT_EQ(k.GetCell(4, 4).Colour, kWhite);
}

TEST(RecordFiles, DeeplyNestedVariationsFile) {
  TGoKernel k;
  Load(k, ReadData("deep-variations.sgf"));
  ASSERT_EQ(CheckKernelTree(k), "");
  EXPECT_TRUE(k.GoToTail());
  // Reaching MoveNo 5001 at the tail means every nested level was followed; GoToParent then steps
  // back one move.
  EXPECT_EQ(k.MoveNo, 5001);
  EXPECT_TRUE(k.GoToParent());
  EXPECT_EQ(k.MoveNo, 5000);
}
