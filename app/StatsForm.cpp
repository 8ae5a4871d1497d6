/*
 * A dialog of learning statistics: the constructor builds a summary label, a folder table with a
 * period chooser, a 30-day chart and a table of the most failed problems, then calls Refresh.
 * Refresh takes one snapshot of the history's statistics into FStats and redraws every view from
 * it. Choosing another period redraws only the folder table, from that same snapshot.
 * Double-clicking a most-failed row hands the problem's key, kept in the row, to OnOpenProblem.
 */
#include "StatsForm.h"


#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// The item data role under which each most-failed row keeps its problem's key in column 0.
constexpr int kKeyRole = Qt::UserRole;

QString Percent(const TPeriodFigures& f) {
  return f.Attempts > 0 ? QStringLiteral("%1%").arg(qRound(f.Accuracy() * 100)) : QStringLiteral("—");
}

// Rounds to whole seconds before splitting: 125.4 gives 2分5秒, 59.6 rounds to 60 and gives 1分0秒,
// and 42 gives 42秒.
QString Duration(double seconds) {
  const int s = qRound(seconds);
  return s >= 60 ? QStringLiteral("%1分%2秒").arg(s / 60).arg(s % 60) : QStringLiteral("%1秒").arg(s);
}

// The last arg fills %5 and %6 together; the average time also shows a dash when nothing was
// attempted.
QString PeriodLine(const QString& name, const TPeriodFigures& f) {
  return QStringLiteral("<b>%1</b>：做题 %2 次（%3 题），答对 %4 次，正确率 %5，平均用时 %6")
      .arg(name)
      .arg(f.Attempts)
      .arg(f.Problems)
      .arg(f.Right)
      .arg(Percent(f), f.Attempts > 0 ? Duration(f.AverageSeconds()) : QStringLiteral("—"));
}

// A read-only flat table that selects whole rows, with every column sized to its contents and the
// last one not stretched.
QTreeWidget* MakeTable(QWidget* parent, const QStringList& headers) {
  auto* table = new QTreeWidget(parent);
  table->setColumnCount(int(headers.size()));
  table->setHeaderLabels(headers);
  table->setRootIsDecorated(false);
  table->setUniformRowHeights(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->header()->setStretchLastSection(false);
  table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

}  // namespace

TStatsForm::TStatsForm(IHistory& history, QWidget* parent) : QDialog(parent), FHistory(history) {
  setObjectName(QStringLiteral("StatsForm"));
  setWindowTitle(QStringLiteral("学习统计"));
  resize(1000, 760);

  Summary = new QLabel(this);
  Summary->setTextFormat(Qt::RichText);

  Period = new QComboBox(this);
  Period->addItems({QStringLiteral("今天"), QStringLiteral("本周"), QStringLiteral("全部")});
  // Set before the signal is connected, so this does not yet call ShowFolders on the still empty
  // FStats.
  Period->setCurrentIndex(kPeriodAll);
  Folders = MakeTable(this, {QStringLiteral("棋库"), QStringLiteral("目录"), QStringLiteral("做过（题）"),
                             QStringLiteral("做对（题）"), QStringLiteral("做题次数"), QStringLiteral("正确率"),
                             QStringLiteral("平均用时")});

  Chart = new QChart();
  Chart->setTitle(QStringLiteral("最近 30 天"));
  Chart->legend()->setAlignment(Qt::AlignBottom);
  auto* chartView = new QChartView(Chart, this);
  chartView->setRenderHint(QPainter::Antialiasing);
  chartView->setMinimumHeight(280);

  MostFailed = MakeTable(this, {QStringLiteral("棋谱名称"), QStringLiteral("棋库 / 目录"), QStringLiteral("答错"),
                                QStringLiteral("做题次数")});
  MostFailed->setToolTip(QStringLiteral("双击打开这道题"));

  auto* periodRow = new QHBoxLayout;
  periodRow->addWidget(new QLabel(QStringLiteral("各目录统计："), this));
  periodRow->addWidget(Period);
  periodRow->addStretch(1);

  auto* lower = new QHBoxLayout;
  auto* failedColumn = new QVBoxLayout;
  failedColumn->addWidget(new QLabel(QStringLiteral("答错最多的十道题（双击打开）："), this));
  failedColumn->addWidget(MostFailed);
  auto* folderColumn = new QVBoxLayout;
  folderColumn->addLayout(periodRow);
  folderColumn->addWidget(Folders);
  lower->addLayout(folderColumn, 3);
  lower->addLayout(failedColumn, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Summary);
  layout->addWidget(chartView, 1);
  layout->addLayout(lower, 1);

  // The index is not passed on: ShowFolders reads the combo itself and redraws from the figures
  // already held, without asking the history again.
  connect(Period, &QComboBox::currentIndexChanged, this, [this] { ShowFolders(); });
  // Nothing happens when no handler is set; the key comes from the data that ShowMostFailed put in
  // column 0.
  connect(MostFailed, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr && OnOpenProblem)
      OnOpenProblem(item->data(0, kKeyRole).toString());
  });
  Refresh();
}

void TStatsForm::Refresh() {
  // One snapshot, dated by the history's own clock, serves the summary and all three views until
  // the next Refresh.
  FStats = FHistory.Statistics(FHistory.Now().date());
  Summary->setText(PeriodLine(QStringLiteral("今天"), FStats.Total[kPeriodToday]) + QStringLiteral("<br>") +
                   PeriodLine(QStringLiteral("本周"), FStats.Total[kPeriodWeek]) + QStringLiteral("<br>") +
                   PeriodLine(QStringLiteral("全部"), FStats.Total[kPeriodAll]) + QStringLiteral("<br>") +
                   QStringLiteral("<b>连续学习</b>：%1 天").arg(FStats.Streak));
  ShowFolders();
  ShowChart();
  ShowMostFailed();
}

void TStatsForm::ShowFolders() {
  // Clamped so that the index into folder.Period stays within 0 to kPeriodCount - 1, even when
  // currentIndex is -1.
  const int period = std::clamp(Period->currentIndex(), 0, kPeriodCount - 1);
  Folders->clear();
  for (const TFolderFigures& folder : FStats.Folders) {
    const TPeriodFigures& f = folder.Period[period];
    // Folders with no attempts in the chosen period get no row.
    if (f.Attempts == 0)
      continue;
    auto* row = new QTreeWidgetItem(Folders, {folder.Library, folder.Folder, QString::number(f.Problems),
                                              QString::number(f.Solved), QString::number(f.Attempts), Percent(f),
                                              Duration(f.AverageSeconds())});
    // Columns 2 to 6 hold numbers and are right-aligned.
    for (int column = 2; column < 7; ++column)
      row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TStatsForm::ShowChart() {
  // Series and axes are cleared first, so each Refresh rebuilds the chart instead of adding to it.
  Chart->removeAllSeries();
  for (QAbstractAxis* axis : Chart->axes())
    Chart->removeAxis(axis);
  auto* attempts = new QBarSet(QStringLiteral("做题次数"));
  auto* accuracy = new QLineSeries;
  accuracy->setName(QStringLiteral("正确率（%）"));
  QStringList days;
  int most = 0;
  for (int i = 0; i < int(FStats.Days.size()); ++i) {
    const TDayFigures& day = FStats.Days[i];
    *attempts << day.Attempts;
    most = std::max(most, day.Attempts);
    // Days without attempts get no point, so the accuracy line runs from one practised day to the
    // next instead of dropping to zero.
    if (day.Attempts > 0)
      accuracy->append(i, 100.0 * day.Right / day.Attempts);
    // Thirty labels share the width: the day of the month only; the title names the months.
    days << QString::number(day.Day.day());
  }
  if (!FStats.Days.empty())
    Chart->setTitle(QStringLiteral("最近 30 天（%1 – %2）")
                        .arg(FStats.Days.front().Day.toString(QStringLiteral("M月d日")),
                             FStats.Days.back().Day.toString(QStringLiteral("M月d日"))));
  auto* bars = new QBarSeries;
  bars->append(attempts);
  Chart->addSeries(bars);
  Chart->addSeries(accuracy);

  auto* dayAxis = new QBarCategoryAxis;
  dayAxis->append(days);
  QFont small = dayAxis->labelsFont();
  small.setPixelSize(10);
  dayAxis->setLabelsFont(small);
  Chart->addAxis(dayAxis, Qt::AlignBottom);
  bars->attachAxis(dayAxis);
  // The line shares the bars' day positions: one step per category, centred on each bar.
  auto* lineDays = new QValueAxis;
  // With 30 days the range is -0.5 to 29.5, so point i lands in the middle of bar i.
  lineDays->setRange(-0.5, FStats.Days.size() - 0.5);
  lineDays->setVisible(false);
  Chart->addAxis(lineDays, Qt::AlignBottom);
  accuracy->attachAxis(lineDays);

  auto* countAxis = new QValueAxis;
  // Headroom of a fifth plus one, and at least 5: a busiest day of 20 gives 25, and a month with
  // no attempts gives 5. applyNiceNumbers may widen the range further.
  countAxis->setRange(0, std::max(5, most + most / 5 + 1));
  countAxis->applyNiceNumbers();
  countAxis->setLabelFormat(QStringLiteral("%d"));
  countAxis->setTitleText(QStringLiteral("次数"));
  Chart->addAxis(countAxis, Qt::AlignLeft);
  bars->attachAxis(countAxis);
  auto* percentAxis = new QValueAxis;
  percentAxis->setRange(0, 100);
  percentAxis->setLabelFormat(QStringLiteral("%d%%"));
  percentAxis->setTitleText(QStringLiteral("正确率"));
  Chart->addAxis(percentAxis, Qt::AlignRight);
  accuracy->attachAxis(percentAxis);
}

void TStatsForm::ShowMostFailed() {
  MostFailed->clear();
  for (const TFailedProblem& failed : FStats.MostFailed) {
    const THistoryProblem& p = failed.Problem;
    // A problem with no folder shows its library alone, else library / folder.
    auto* row = new QTreeWidgetItem(MostFailed, {p.Name, p.Folder.isEmpty() ? p.Library : p.Library + QStringLiteral(" / ") + p.Folder,
                                                 QString::number(failed.Wrong), QString::number(failed.Attempts)});
    row->setData(0, kKeyRole, p.Key);
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  }
}
