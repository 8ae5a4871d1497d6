#pragma once

// A history store on a file in a fresh temporary folder, and attempts made to order.

#include "HistoryStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

//A local time on day 0 of the tests' calendar (a Wednesday) plus days, at hour:00.
QDateTime TestTime(int days, int hour = 10);
//An attempt at the problem keyed key in folder, ended at end and taking seconds.
THistoryAttempt TestAttempt(const QString& key, bool right, const QDateTime& end, double seconds = 30,
                            const QString& folder = QStringLiteral("死活/初级"));

class HistoryTest : public ::testing::Test {
protected:
  HistoryTest();
  //The database file's path.
  QString Path() const { return FDir.filePath(QStringLiteral("history.sqlite")); }
  //Close the store and open the file again.
  void Reopen();
  //One value of an SQL query run on the file through a connection of the test's own.
  QVariant Scalar(const QString& sql) const;

  QTemporaryDir FDir;
  std::unique_ptr<THistoryStore> Store;
};
