#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QImage Load(const QString& alias)
{
  return QImage(":/" + alias).convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage& image)
{
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += qAlpha(image.pixel(x, y)) > 128;
  return n;
}

// Mean difference per channel of two same-sized images, colours weighted by their alpha.
double ImageDifference(const QImage& a, const QImage& b)
{
  const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = pa.pixel(x, y);
      const QRgb q = pb.pixel(x, y);
      sum += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
             std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (4.0 * a.width() * a.height());
}

// Image-list order: index i is image i of the tool bar's image list.
const QStringList kToolBar{
  "TB_BackList",    "TB_PrevGos",     "TB_NextGos",        "TB_ShowNumber",     "TB_Restudy",
  "TB_Pass",        "TB_GoToHead",    "TB_FastRewind",     "TB_GoToPrev",       "TB_GoToNext",
  "TB_FastForward", "TB_GoToTail",    "TB_Open",           "TB_AddMove",        "TB_AddBlack",
  "TB_AddWhite",    "TB_AddLabel",    "TB_AddMark",        "TB_AddCircle",      "TB_AddSquare",
  "TB_AddTriangle", "TB_AddEmpty",    "TB_GoToParent",     "TB_GoToNextBranch", "TB_GoToPrevBranch",
  "Edit_GosInfo",   "TB_GuessNext",   "TB_TestAnswer"};

const QStringList kTree{"FolderClosed", "FolderOpen", "Record"};

const QStringList kCursors{"cur_black", "cur_mark",  "cur_white",  "cur_empty",   "cur_label",
                           "cur_circle", "cur_square", "cur_triangle", "cur_stop"};

// Every image comes at 16 and, under Qt's "@2x" name, at 32 pixels. Each 32-pixel image,
// scaled down, looks more like its own 16-pixel image than like any other of the set, so no
// pair was written under mismatched names.
void CheckIconSet(const QString& type, const QStringList& names)
{
  std::vector<QImage> ones;
  std::vector<QImage> downs;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString alias = type + '/' + name.toLower();
    const QImage one = Load(alias);
    const QImage two = Load(alias + "@2x");
    ASSERT_EQ(one.size(), QSize(16, 16));
    ASSERT_EQ(two.size(), QSize(32, 32));
    EXPECT_GE(OpaquePixels(one), 20);
    ones.push_back(one);
    downs.push_back(two.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  for (size_t i = 0; i < ones.size(); ++i)
    for (size_t j = 0; j < ones.size(); ++j)
      if (i != j) {
        EXPECT_LT(ImageDifference(ones[i], downs[i]), ImageDifference(ones[j], downs[i]))
          << names[static_cast<qsizetype>(i)].toStdString() << "@2x is closer to "
          << names[static_cast<qsizetype>(j)].toStdString();
      }
}

TEST(ToolBarImages, AllTwentyEightAtBothSizes)
{
  CheckIconSet("toolbar", kToolBar);
}

TEST(TreeImages, AllThreeAtBothSizes)
{
  CheckIconSet("tree", kTree);
}

// The window registers the cursors by name with the hot spots listed beside them.
TEST(Cursors, NineWithCentredHotSpots)
{
  QFile file(":/cursor/hotspots");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList listed;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QStringList f = line.split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(f.size(), 3) << line.toStdString();
    SCOPED_TRACE(f[0].toStdString());
    listed << f[0];
    const QImage one = Load("cursor/" + f[0]);
    const QImage two = Load("cursor/" + f[0] + "@2x");
    ASSERT_EQ(one.size(), QSize(32, 32));
    ASSERT_EQ(two.size(), QSize(64, 64));
    const QPoint hot(f[1].toInt(), f[2].toInt());
    ASSERT_TRUE(QRect(0, 0, 32, 32).contains(hot));
    // The glyph is centred on the hot spot: it reaches as far left as right of it.
    int left = 32, right = -1;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (qAlpha(one.pixel(x, y)) > 0) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    EXPECT_LE(std::abs((hot.x() - left) - (right - hot.x())), 1);
  }
  QStringList expected = kCursors;
  std::sort(expected.begin(), expected.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, expected);
}

TEST(AppIcon, EverySizeIsSquareWithTransparentCorners)
{
  for (const auto& [alias, size] : std::vector<std::pair<QString, int>>{
         {"icon/tovik", 256}, {"icon/tovik-16", 16}, {"icon/tovik-24", 24}, {"icon/tovik-32", 32},
         {"icon/tovik-48", 48}, {"icon/tovik-64", 64}, {"icon/tovik-128", 128}}) {
    SCOPED_TRACE(alias.toStdString());
    const QImage icon = Load(alias);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_GT(OpaquePixels(icon), size * size / 2);
    EXPECT_LT(qAlpha(icon.pixel(0, 0)), 128);
  }
}

} // namespace
