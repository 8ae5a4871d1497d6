/*
 * Lists that tie each image's name and hint to its painter, plus the renderer that turns one entry
 * into an image. Both lists are function-local statics built on the first call and returned by
 * reference, so every caller sees the same entries in the same order. RenderIcon scales the
 * painter so every painter works in 16 units and also receives the scale.
 */
#include "ArtKit.h"
#include "IconPainters.h"
#include "Icons.h"

#include <QPainter>

namespace P = IconPainters;

const std::vector<TIconSpec>& ToolBarIcons()
{
  // Index i of this list is image i of the tool bar's image list. Image 12 also serves the
  // menu item 打开棋库, image 25 only the menu item 棋谱信息.
  static const std::vector<TIconSpec> icons{
    {"TB_BackList", QStringLiteral("返回到棋谱列表"), P::BackList},
    {"TB_PrevGos", QStringLiteral("棋谱列表上一谱"), P::PrevGos},
    {"TB_NextGos", QStringLiteral("棋谱列表下一谱"), P::NextGos},
    {"TB_ShowNumber", QStringLiteral("显示/隐藏手数"), P::ShowNumber},
    {"TB_Restudy", QStringLiteral("重新研究"), P::Restudy},
    {"TB_Pass", QStringLiteral("脱先"), P::Pass},
    {"TB_GoToHead", QStringLiteral("第一手"), P::GoToHead},
    {"TB_FastRewind", QStringLiteral("快退"), P::FastRewind},
    {"TB_GoToPrev", QStringLiteral("上一手"), P::GoToPrev},
    {"TB_GoToNext", QStringLiteral("下一手"), P::GoToNext},
    {"TB_FastForward", QStringLiteral("快进"), P::FastForward},
    {"TB_GoToTail", QStringLiteral("最后一手"), P::GoToTail},
    {"TB_Open", QStringLiteral("打开棋谱库"), P::Open},
    {"TB_AddMove", QStringLiteral("黑白交替"), P::AddMove},
    {"TB_AddBlack", QStringLiteral("添加黑棋"), P::AddBlack},
    {"TB_AddWhite", QStringLiteral("添加白棋"), P::AddWhite},
    {"TB_AddLabel", QStringLiteral("添加字符"), P::AddLabel},
    {"TB_AddMark", QStringLiteral("添加交叉"), P::AddMark},
    {"TB_AddCircle", QStringLiteral("添加圆圈"), P::AddCircle},
    {"TB_AddSquare", QStringLiteral("添加方块"), P::AddSquare},
    {"TB_AddTriangle", QStringLiteral("添加三角"), P::AddTriangle},
    {"TB_AddEmpty", QStringLiteral("隐藏棋子"), P::AddEmpty},
    {"TB_GoToParent", QStringLiteral("返回父分支"), P::GoToParent},
    {"TB_GoToNextBranch", QStringLiteral("下一分支"), P::GoToNextBranch},
    {"TB_GoToPrevBranch", QStringLiteral("上一分支"), P::GoToPrevBranch},
    {"Edit_GosInfo", QStringLiteral("棋谱信息"), P::GosInfo},
    {"TB_GuessNext", QStringLiteral("猜局"), P::GuessNext},
    {"TB_TestAnswer", QStringLiteral("测试"), P::TestAnswer},
  };
  return icons;
}

const std::vector<TIconSpec>& TreeIcons()
{
  // The order is closed folder, open folder, record, matching their positions in the tree and list
  // image lists.
  static const std::vector<TIconSpec> icons{
    {"FolderClosed", QStringLiteral("文件夹"), P::FolderClosed},
    {"FolderOpen", QStringLiteral("选中的文件夹"), P::FolderOpen},
    {"Record", QStringLiteral("棋谱"), P::Record},
  };
  return icons;
}

QImage RenderIcon(const TIconSpec& icon, int scale)
{
  // The canvas is 16 * scale pixels square. Scaling the painter lets each painter keep to 16-unit
  // coordinates whatever the output size.
  QImage image = NewCanvas(16 * scale, 16 * scale);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  icon.Paint(painter, scale);
  painter.end();
  // The result is returned in non-premultiplied ARGB32.
  return image.convertToFormat(QImage::Format_ARGB32);
}
