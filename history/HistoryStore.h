#pragma once

// The learner's history in an SQLite file read through Qt SQL: a versioned schema that migrates
// from its first version on, write-ahead logging, and one transaction per attempt, so that a
// program killed at any moment loses at most the attempt it was writing. A damaged file is set
// aside and a new one started; a file that cannot be written turns the history off. Either way
// the learner is told once, through TakeNotice.

#include "History.h"

#include <QString>

#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;

// The schema this program writes; files of earlier versions are migrated when opened.
inline constexpr int kHistorySchemaVersion = 2;

class THistoryStore final : public IHistory {
public:
  //Open (or create) the database file at path; clock gives the time now (the system clock when
  //empty). Never throws: a store that cannot be used is off.
  explicit THistoryStore(const QString& path, std::function<QDateTime()> clock = {});
  ~THistoryStore() override;
  THistoryStore(const THistoryStore&) = delete;
  THistoryStore& operator=(const THistoryStore&) = delete;

  //The file the program keeps its history in, in the user's data folder.
  static QString DefaultPath();

  //The message the learner should see once (a damaged file set aside, or the history off), then
  //empty.
  QString TakeNotice();
  //Where a damaged file was moved; empty when none was.
  QString SetAsidePath() const { return FSetAside; }
  //The schema version the open file has; 0 when off.
  int SchemaVersion() const;
  //Give the store another clock (tests move the time on).
  void SetClock(std::function<QDateTime()> clock);

  // ---- IHistory ----
  bool Enabled() const override { return FEnabled; }
  QDateTime Now() const override;
  bool RecordAttempt(const THistoryAttempt& attempt) override;
  TReviewList Reviews(QDate today) override;
  THistoryStatistics Statistics(QDate today) override;
  bool ExportCsv(const QString& path, QString& error) override;

private:
  enum class TOpenResult { Ok, Damaged, Unusable };
  void Open();
  TOpenResult TryOpen(QString& error);
  void SetAside();
  void TurnOff(const QString& why);
  QSqlDatabase Database() const;

  QString FPath;
  QString FConnection;  // the Qt SQL connection's name, unique to this store
  QString FNotice;
  QString FSetAside;
  bool FEnabled = false;
  std::function<QDateTime()> FClock;
  // Prepared once: recording an attempt runs these every time.
  struct TStatements;
  std::unique_ptr<TStatements> FStatements;
};
