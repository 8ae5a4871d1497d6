// The SGF text of a problem.
#include "SgfWriter.h"

#include <gtest/gtest.h>

TEST(SgfWriter, EscapesValues) {
  EXPECT_EQ(EscapeValue(R"(a]b\c)"), R"(a\]b\\c)");
}
