// Resource lookup by type and name without regard to case, and picture loading.
#include "ResourceName.h"
#include "ResourcePicture.h"

#include <gtest/gtest.h>

TEST(Resources, LookupIgnoresCase) {
  struct Row {
    const char16_t* type;
    const char16_t* name;
    QString path;
  };
  // The rows cover mixed-case types and names, a name found only under another type, empty parts,
  // and a name containing a slash; the last four all expect the empty path.
  const Row rows[] = {
      {u"PNGFILE", u"BoardBack", ":/pngfile/boardback"}, {u"pngfile", u"BOARDBACK", ":/pngfile/boardback"},
      {u"PngFile", u"whitestone", ":/pngfile/whitestone"}, {u"WAVE", u"move", ":/wave/move"},
      {u"wave", u"Success_01", ":/wave/success_01"}, {u"WAVE", u"BoardBack", ""},
      {u"PNGFILE", u"", ""}, {u"", u"move", ""}, {u"WAVE", u"move/../move", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(QString::fromUtf16(r.type).toStdString() + "/" + QString::fromUtf16(r.name).toStdString());
    // Comparing with QString lets the empty expectation match the null path that ResourcePath
    // returns on failure.
    EXPECT_EQ(ResourcePath(r.type, r.name), r.path);
  }
  EXPECT_THROW(ResourcePathOrFail(u"WAVE", u"nothing"), TResourceError);
}

TEST(Resources, LoadResPng) {
  QImage picture;
  // The default type is PNGFILE, so the lower-case alias pngfile/blackstone is found.
  LoadResPng(picture, u"BLACKSTONE");
  EXPECT_EQ(picture.size(), QSize(100, 100));
  // The stone keeps its alpha channel through loading.
  EXPECT_TRUE(picture.hasAlphaChannel());
  EXPECT_THROW(LoadResPng(picture, u"NoSuchPicture"), TResourceError);
  EXPECT_EQ(picture.size(), QSize(100, 100)) << "a failed load leaves the picture alone";
  // A resource that is there but is no PNG.
  EXPECT_THROW(LoadResPng(picture, u"move", u"WAVE"), TResourceError);
}
