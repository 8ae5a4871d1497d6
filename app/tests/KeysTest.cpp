// The window's keys step a game record as its tool-bar buttons do, and stay with the list on the
// list page.
#include "WindowPracticeFixture.h"

#include <QAction>
#include <QApplication>

namespace {

const QString kGames = QStringLiteral("对局");

}  // namespace

TEST_F(PracticeTest, KeysStepAGameRecord) {
  struct Row {
    Qt::Key Key;
    const char* Move;
  };
  const Row rows[] = {
      {Qt::Key_Right, "ee"}, {Qt::Key_End, "gc"}, {Qt::Key_Home, ""},  {Qt::Key_PageDown, "gc"},
      {Qt::Key_Left, "cg"},  {Qt::Key_Down, "gc"}, {Qt::Key_Up, "cg"},  {Qt::Key_Left, "gg"},
      {Qt::Key_PageUp, ""},
  };
  Open(kGames, 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(QKeySequence(r.Key).toString().toStdString());
    QTest::keyClick(Form->Image, r.Key);
    EXPECT_EQ(CurrentMove(), r.Move);
  }
  EXPECT_EQ(Form->TB_GoToNext->toolTip(), QStringLiteral("下一手"));
  EXPECT_EQ(Form->TB_GoToHead->toolTip(), QStringLiteral("第一手"));
  // On a problem the keys do nothing, and the folder stays.
  Open(QStringLiteral("死活"), 0);
  QTreeWidgetItem* folder = Form->TreeView->currentItem();
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End})
    QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  EXPECT_EQ(Form->TreeView->currentItem(), folder);
  EXPECT_TRUE(Practice().BoardPageShown());
  // On the list page the keys belong to the list.
  Form->TB_BackList->trigger();
  ASSERT_EQ(Form->Browser->SelectedRow(), 0);
  QTest::keyClick(Form->ListView, Qt::Key_Down);
  EXPECT_EQ(Form->Browser->SelectedRow(), 1);
}
