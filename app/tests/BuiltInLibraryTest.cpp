// The library embedded in the program: its folders are the ones shipped, every record opens as a
// sound record, and every problem is proved again from the bytes the learner gets.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "LibraryBrowser.h"
#include "ResourceName.h"
#include "TOQFile.h"
#include "UnprovedList.h"
#include "Verifier.h"
#include "WindowFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The names of a sibling chain in order, followed through Next; empty for a null first item.
std::vector<std::string> ChildNames(const TGosItem* first) {
  std::vector<std::string> names;
  for (const TGosItem* item = first; item != nullptr; item = item->Next)
    names.push_back(item->Name);
  return names;
}

}  // namespace

TEST(BuiltInLibrary, HoldsThreeFoldersOfProvedProblems) {
  QFile file(ResourcePath(u"TOQFILE", u"sysfile"));
  // A build without the embedded resource skips the test instead of failing it.
  if (!file.open(QIODevice::ReadOnly))
    GTEST_SKIP() << "this build embeds no library";
  const QByteArray bytes = file.readAll();
  // The whole resource is copied into a memory stream for the loader.
  TMemoryStream stream(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  TTOQFile library;
  ASSERT_NO_THROW(library.LoadFromStream(stream));

  ASSERT_EQ(ChildNames(library.First), std::vector<std::string>{Gbk(QStringLiteral("习题训练"))});
  const std::vector<std::string> folders{Gbk(QStringLiteral("吃子练习")), Gbk(QStringLiteral("死活入门")),
                                         Gbk(QStringLiteral("死活提高"))};
  ASSERT_EQ(ChildNames(library.First->FirstChild), folders);

  // Problems known not to be proved, keyed as folder/name; see the check below.
  const auto unproved = ReadUnprovedList(TOVIK_UNPROVED_LIST);
  // One kernel serves every record in turn.
  TGoKernel kernel;
  for (TGosItem* folder = library.First->FirstChild; folder != nullptr; folder = folder->Next) {
    int n = 0;
    for (TGosItem* item = folder->FirstChild; item != nullptr; item = item->Next) {
      ++n;
      SCOPED_TRACE(GbkText(folder->Name).toStdString() + "/" + GbkText(item->Name).toStdString());
      ASSERT_EQ(item->Kind, kGosRecord);
      EXPECT_EQ(item->GosType, kGosProblem);
      // Records are named by their place in the folder, counted from 1: the third is 第3题.
      EXPECT_EQ(item->Name, Gbk(QStringLiteral("第%1题").arg(n)));
      library.LoadRecord(item, kernel);
      EXPECT_EQ(CheckKernelTree(kernel), "");
      EXPECT_NE(kernel.Root->Next, nullptr) << "the record holds no moves";
      // Only records without MTP must have a line ending in a correct answer; records with MTP are
      // not checked for one here.
      if (FindProp(kernel.Root, {"MTP"}) == nullptr) {
        bool open = false;
        EXPECT_GT(kernel.CountKeyLeaves(kernel.Root, open), 0) << "no line ends in a correct answer";
      }
      // The stored GBK bytes, read by the verifier in the character set the record declares.
      const TVerifyReport report = VerifyProblem(item->SgfText.Bytes());
      const auto listed = unproved.find((GbkText(folder->Name) + u'/' + GbkText(item->Name)).toStdString());
      // A listed problem is expected to fail, so a problem that now proves fails the test until it
      // is taken off the list.
      if (listed == unproved.end())
        EXPECT_TRUE(report.Ok) << report.Error;
      else
        EXPECT_FALSE(report.Ok) << "proved now: take it off the list of unproved problems";
    }
    // Every folder holds exactly 100 problems.
    EXPECT_EQ(n, 100);
  }
}
