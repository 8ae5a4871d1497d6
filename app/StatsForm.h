#pragma once

// The statistics page (View menu): the learner's figures for today, this week and all time, per
// folder, the streak of days, a chart of the last 30 days, and the ten problems failed most
// often, each opening on a double click. It stays open beside the window.

#include "History.h"

#include <QDialog>

#include <functional>

class QChart;
class QComboBox;
class QLabel;
class QTreeWidget;

class TStatsForm : public QDialog {
public:
  //Shows the figures of history (not owned).
  explicit TStatsForm(IHistory& history, QWidget* parent = nullptr);

  //Read the figures again, as seen on the history's today.
  void Refresh();

  //Called with a problem's key when the learner double-clicks it in the list of the most failed.
  std::function<void(const QString& key)> OnOpenProblem;

  QLabel* Summary = nullptr;        // today, this week, all time and the streak
  QComboBox* Period = nullptr;      // which period the folder table counts
  QTreeWidget* Folders = nullptr;   // one row per folder
  QChart* Chart = nullptr;          // problems per day and accuracy, the last 30 days
  QTreeWidget* MostFailed = nullptr;

private:
  void ShowFolders();
  void ShowChart();
  void ShowMostFailed();

  IHistory& FHistory;
  THistoryStatistics FStats;
};
