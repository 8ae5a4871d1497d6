// Record text read in the character set the record declares.
#include "RecordCharset.h"
#include "Verifier.h"

#include <gtest/gtest.h>

namespace {

// "黑先杀" in GBK, which GB2312 and GB18030 share.
const std::string kGbkKill = "\xBA\xDA\xCF\xC8\xC9\xB1";

}  // namespace

TEST(RecordCharset, DecodesWhatTheRecordDeclares) {
  struct Row {
    const char* name;
    std::string bytes;
    std::string_view charset;
    bool ok;
  };
  const Row rows[] = {
      {"UTF-8", "黑先杀", "UTF-8", true},
      {"UTF-8 named loosely", "黑先杀", " utf8 ", true},
      {"GB2312", kGbkKill, "gb2312", true},
      {"GBK", kGbkKill, "GBK", true},
      {"GB18030", kGbkKill, "GB18030", true},
      {"CP936", kGbkKill, "cp936", true},
      {"no CA, UTF-8", "黑先杀", "", true},
      {"no CA, GBK", kGbkKill, "", true},
      {"GBK bytes declared UTF-8", kGbkKill, "UTF-8", false},
      {"a charset nobody knows", "黑先杀", "x-no-such-charset", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string text;
    std::string why;
    EXPECT_EQ(DecodeRecordText(r.bytes, r.charset, text, why), r.ok) << why;
    if (r.ok) {
      EXPECT_EQ(text, "黑先杀");
    }
  }
}

// A record extracted from the library is GBK with CA[gb2312]; its instruction once read as
// garbage and failed every problem.
TEST(RecordCharset, VerifiesAGbkRecord) {
  const std::string sgf = "(;GM[1]FF[4]CA[gb2312]SZ[19]AB[ea][eb][ac][bc][cc][dc][ec]AW[da][ab][bb][cb][db]C[" +
                          kGbkKill + "](;B[ba]KEY[])(;B[aa];W[ba])(;B[ca];W[ba]))";
  const TVerifyReport report = VerifyProblem(sgf);
  EXPECT_TRUE(report.Ok) << report.Error;
}
