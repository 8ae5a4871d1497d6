#include "InfoForm.h"

#include "FormStyle.h"
#include "GoKernel.h"
#include "RecordText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kRowHeight = 22;       // an edit box, and the line its label is centred on
constexpr int kDesignedFirstRow = 20;  // the first row's top inside its group
constexpr int kTitleGap = 4;           // between the frame's inner top and the first row

// A label is as high as its row and centred on it, whatever the face's ascent and descent.
void AddCaption(QGroupBox* box, const QString& label, int x, int y) {
  auto* caption = new QLabel(label, box);
  caption->setGeometry(x, y, 64, kRowHeight);
  caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLineEdit* AddEdit(QGroupBox* box, const QString& label, int x, int y, int width) {
  AddCaption(box, label, x < 200 ? 16 : 250, y);
  auto* edit = new QLineEdit(box);
  edit->setGeometry(x, y, width, kRowHeight);
  edit->setReadOnly(true);
  return edit;
}

QPlainTextEdit* AddText(QGroupBox* box, const QString& label, int y) {
  AddCaption(box, label, 16, y);
  auto* text = new QPlainTextEdit(box);
  text->setGeometry(80, y, 388, 34);
  text->setReadOnly(true);
  return text;
}

// Our serif face is taller than the one the dialog was designed with, and its group titles need
// more room above the first row. The group moves down by shift (what the groups above it grew),
// its rows move down by what its own title needs, and it grows by as much; the sum is returned.
int FitGroup(QGroupBox* box, int shift) {
  box->ensurePolished();
  const int grow = std::max(0, box->contentsMargins().top() + kTitleGap - kDesignedFirstRow);
  box->setGeometry(box->x(), box->y() + shift, box->width(), box->height() + grow);
  for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->move(child->x(), child->y() + grow);
  return shift + grow;
}

}  // namespace

TInfoForm::TInfoForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("棋谱信息"));
  setFont(SongFont(14));

  auto* common = new QGroupBox(QStringLiteral(" 常用 "), this);
  common->setGeometry(8, 8, 484, 196);
  Edit_GN = AddEdit(common, QStringLiteral("棋谱名"), 80, 20, 388);
  Edit_PB = AddEdit(common, QStringLiteral("黑方姓名"), 80, 48, 156);
  Edit_PW = AddEdit(common, QStringLiteral("白方姓名"), 312, 48, 156);
  Edit_BR = AddEdit(common, QStringLiteral("黑方段位"), 80, 76, 156);
  Edit_WR = AddEdit(common, QStringLiteral("白方段位"), 312, 76, 156);
  Edit_BT = AddEdit(common, QStringLiteral("黑代表队"), 80, 104, 156);
  Edit_WT = AddEdit(common, QStringLiteral("白代表队"), 312, 104, 156);
  Edit_KM = AddEdit(common, QStringLiteral("贴目"), 80, 132, 156);
  Edit_HA = AddEdit(common, QStringLiteral("让子"), 312, 132, 156);
  Edit_RE = AddEdit(common, QStringLiteral("结果"), 80, 160, 156);
  Edit_RU = AddEdit(common, QStringLiteral("规则"), 312, 160, 156);

  auto* when = new QGroupBox(QStringLiteral(" 时间地点 "), this);
  when->setGeometry(8, 212, 484, 112);
  Edit_DT = AddEdit(when, QStringLiteral("日期"), 80, 20, 156);
  Edit_PC = AddEdit(when, QStringLiteral("地点"), 312, 20, 156);
  Edit_TM = AddEdit(when, QStringLiteral("用时"), 80, 48, 156);
  Edit_RO = AddEdit(when, QStringLiteral("回合"), 312, 48, 156);
  Edit_EV = AddEdit(when, QStringLiteral("赛事"), 80, 76, 388);

  auto* other = new QGroupBox(QStringLiteral(" 其它信息 "), this);
  other->setGeometry(8, 332, 484, 204);
  Edit_US = AddEdit(other, QStringLiteral("编写"), 80, 20, 388);
  Edit_SO = AddEdit(other, QStringLiteral("来源"), 80, 48, 388);
  Memo_CP = AddText(other, QStringLiteral("版权"), 76);
  Memo_GC = AddText(other, QStringLiteral("备注"), 116);
  Memo_AN = AddText(other, QStringLiteral("注解"), 156);

  int shift = 0;
  for (QGroupBox* box : {common, when, other})
    shift = FitGroup(box, shift);
  setFixedSize(500, 585 + shift);
  SB_InfoOK = new QPushButton(QStringLiteral("确定"), this);
  SB_InfoOK->setGeometry(324, 548 + shift, 80, 25);
  SB_InfoCancel = new QPushButton(QStringLiteral("取消"), this);
  SB_InfoCancel->setGeometry(412, 548 + shift, 80, 25);
  connect(SB_InfoOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(SB_InfoCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TInfoForm::Fill(const TGoKernel& kernel) {
  auto text = [&kernel](const char* name) { return RecordText(kernel, GetPropText(kernel.Root, name)); };
  const struct {
    QLineEdit* Edit;
    const char* Name;
  } edits[] = {{Edit_GN, "GN"}, {Edit_PB, "PB"}, {Edit_PW, "PW"}, {Edit_BR, "BR"}, {Edit_WR, "WR"},
               {Edit_BT, "BT"}, {Edit_WT, "WT"}, {Edit_KM, "KM"}, {Edit_HA, "HA"}, {Edit_RE, "RE"},
               {Edit_RU, "RU"}, {Edit_DT, "DT"}, {Edit_PC, "PC"}, {Edit_TM, "TM"}, {Edit_RO, "RO"},
               {Edit_EV, "EV"}, {Edit_US, "US"}, {Edit_SO, "SO"}};
  for (const auto& e : edits) {
    e.Edit->setText(text(e.Name));
    e.Edit->setCursorPosition(0);
  }
  Memo_CP->setPlainText(text("CP"));
  Memo_GC->setPlainText(text("GC"));
  Memo_AN->setPlainText(text("AN"));
}
