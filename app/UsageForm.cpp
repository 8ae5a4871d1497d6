/*
 * A help dialog that shows a fixed HTML guide in a text browser with a single Close button. It
 * keeps no state beyond the browser.
 */
#include "UsageForm.h"

#include "FormStyle.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A UTF-16 raw literal, so the Chinese HTML needs no escaping and goes straight to
// QString::fromUtf16; the text starts with the newline after the opening delimiter.
const char16_t kGuide[] = uR"(
<h2>使用说明</h2>

<h3>打开习题</h3>
<p>在左边的棋谱库里选一个文件夹，右边列出其中的习题和棋谱。双击一行，或选中后按<b>回车</b>，就在棋盘页打开它。工具栏的“返回到棋谱列表”回到列表。“打开棋库”可以打开另一个 .toq 棋库文件。</p>

<h3>答题</h3>
<p>题目写在右上的解说窗口和下方的状态栏里（如“黑先杀”）。在棋盘上点一下就落子，电脑按题目自动应答（“设置 → 答题模式设置 → 电脑自动应答”）。走到正解时出现对的标记，走错时出现错的标记，答题记录写进列表的“答题记录”一栏。一种应法答对后，电脑可能换另一种应法再考你，状态栏会写“再试另一种应法”。</p>
<p><b>后　退</b>收回一步（在棋盘上点右键也一样），<b>重　做</b>从头再做，<b>上一题</b>、<b>下一题</b>换题。</p>

<h3>提示</h3>
<p><b>提　示</b>在棋盘上标出正解的下一手。“设置 → 答题模式设置 → 答题语音提示”打开题目的语音。</p>

<h3>测试</h3>
<p>打开一道题后按工具栏的“测试”，从这道题做到文件夹的最后一题，每题只有一次机会，不能提示，也不能后退。状态栏显示进度和对错数（如“测试 5/20 · 对 4 错 1”），最后给出成绩。“停止测试”提前结束。</p>

<h3>研究</h3>
<p><b>研　究</b>让你在题目上自由摆棋：黑白交替落子，或用工具栏添加黑棋、白棋、字符和记号。<b>停　止</b>回到答题。打谱类的棋谱可以用“猜局”猜下一手。</p>

<h3>随机变换</h3>
<p>“设置 → 随机旋转棋盘”让每道题随机转到棋盘的八个方向之一，“随机交换黑白”让一半的题目黑白对调（题目文字里的“黑先”“白棋”等也跟着变），这样再做同一道题时看到的是新的图形。“随机顺序测试”让测试按打乱的顺序做完文件夹里的每一道题。三项都默认关闭；棋谱不会被变换。</p>

<h3>导入自己的题目</h3>
<p>“文件 → 导入SGF题目…”导入一个或多个 SGF 文件或整个文件夹，也可以把它们拖到窗口上。程序自动识别文字编码和正解的各种标法（RIGHT、正解、失败图等）；文件里没有标出正解时，可以选“每题第一条变化为正解”或作为棋谱导入。导入后会列出一份报告，题库出现在左边，下次启动时自动打开；“移除导入的题库…”删除它。原来的文件不会被改动。</p>

<h3>学习统计与错题复习</h3>
<p>每次答题都记在学习记录里。“查看 → 学习统计”显示今天、本周和全部的做题数、正确率和用时，最近 30 天的图表，以及答错最多的题目（双击打开）。答错的题目会进入“错题棋谱库 → 错题复习”：隔 1 天再做，做对一次间隔加倍（1、2、4、8、16、32 天），做错又从 1 天开始。“文件 → 导出学习记录…”把全部记录存为表格文件。</p>

<h3>给老师</h3>
<p>“文件 → 导出练习纸…”把选中文件夹的题目印成 A4 的 PDF 练习纸，最后附答案。在研究模式里摆好题目、走出正解后，用“编辑 → 标为正解”标出正解，再用“文件 → 另存为SGF…”保存；保存的文件可以导入成自己的题库。</p>

<h3>状态栏</h3>
<p>显示题目的要求、轮到哪方走第几手、这是文件夹里的第几题，以及在这道题上已用的时间。</p>

<h3>按键</h3>
<table cellpadding="3">
<tr><td><b>回车</b></td><td>打开列表中选中的一行</td></tr>
<tr><td><b>←</b> <b>→</b></td><td>棋谱的上一手、下一手</td></tr>
<tr><td><b>Home</b> <b>End</b></td><td>第一手、最后一手</td></tr>
<tr><td><b>PgUp</b> <b>PgDn</b></td><td>快退、快进</td></tr>
<tr><td><b>↑</b> <b>↓</b></td><td>上一分支、下一分支</td></tr>
<tr><td><b>F1</b></td><td>这份使用说明</td></tr>
</table>
<p>“查看 → 显示坐标”在棋盘边上标出坐标（A–T，不用 I；1–19）。</p>
)";

}  // namespace

TUsageForm::TUsageForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("使用说明"));
  // Set on the dialog, so the browser below inherits it.
  setFont(SongFont(14));
  resize(560, 600);
  auto* layout = new QVBoxLayout(this);
  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("Usage_Text"));
  // Clicked links are not followed, so the browser never moves away from the guide.
  Text->setOpenLinks(false);
  // Set once, at construction; nothing changes the text later.
  Text->setHtml(QString::fromUtf16(kGuide));
  layout->addWidget(Text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so its rejected signal closes the dialog through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}
