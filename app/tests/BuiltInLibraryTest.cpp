// The library embedded in the program: it loads, and every record opens as a sound record.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "ResourceName.h"
#include "TOQFile.h"
#include "TOQWriter.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(BuiltInLibrary, LoadsAndEveryRecordOpens) {
  QFile file(ResourcePath(u"TOQFILE", u"sysfile"));
  if (!file.open(QIODevice::ReadOnly))
    GTEST_SKIP() << "this build embeds no library";
  const QByteArray bytes = file.readAll();
  TMemoryStream stream(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  TTOQFile library;
  ASSERT_NO_THROW(library.LoadFromStream(stream));
  int records = 0;
  TGoKernel kernel;
  ForEachGosItem(library.First, [&](TGosItem& item, int) {
    if (item.Kind != kGosRecord)
      return;
    ++records;
    SCOPED_TRACE(item.Name);
    library.LoadRecord(&item, kernel);
    EXPECT_EQ(CheckKernelTree(kernel), "");
    EXPECT_NE(kernel.Root->Next, nullptr) << "the record holds no moves";
    if (item.GosType == kGosProblem && FindProp(kernel.Root, {"MTP"}) == nullptr) {
      bool open = false;
      EXPECT_GT(kernel.CountKeyLeaves(kernel.Root, open), 0) << "no line ends in a correct answer";
    }
  });
  EXPECT_GT(records, 0);
}
