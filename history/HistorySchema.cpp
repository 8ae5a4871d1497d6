#include "HistorySchema.h"

#include "HistoryStore.h"
#include "ReviewSchedule.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace {

// Version 2, the current one: problems apart from their attempts, what happened during an
// attempt, the local day it ended on (the statistics count by days), and the review schedule.
const char* const kCurrentTables[] = {
    "CREATE TABLE problem(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, library TEXT NOT NULL,"
    " folder TEXT NOT NULL, name TEXT NOT NULL)",
    "CREATE TABLE attempt(id INTEGER PRIMARY KEY, problem_id INTEGER NOT NULL REFERENCES problem(id),"
    " started INTEGER NOT NULL, ended INTEGER NOT NULL, day INTEGER NOT NULL, seconds REAL NOT NULL,"
    " is_right INTEGER NOT NULL, off_record TEXT NOT NULL DEFAULT '', hint INTEGER NOT NULL DEFAULT 0,"
    " answer_viewed INTEGER NOT NULL DEFAULT 0, test_round INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX attempt_by_day ON attempt(day)",
    // Covers every column the statistics sum per problem: they read the index alone, in order.
    "CREATE INDEX attempt_by_problem ON attempt(problem_id, day, is_right, seconds, ended)",
    "CREATE TABLE review(problem_id INTEGER PRIMARY KEY REFERENCES problem(id), interval_days INTEGER NOT NULL,"
    " due_day INTEGER NOT NULL)",
    "CREATE INDEX review_by_due ON review(due_day)",
};

bool Exec(QSqlDatabase& db, const QString& sql, QString& error) {
  QSqlQuery q(db);
  if (q.exec(sql))
    return true;
  error = q.lastError().text();
  return false;
}

bool ExecAll(QSqlDatabase& db, const char* const* first, const char* const* last, QString& error) {
  for (const char* const* sql = first; sql != last; ++sql)
    if (!Exec(db, QString::fromLatin1(*sql), error))
      return false;
  return true;
}

bool SetVersion(QSqlDatabase& db, int version, QString& error) {
  return Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version), error);
}

// Version 1 kept one flat table of attempts: key and names repeated on every row, no local day,
// nothing about hints or moves, and no schedule. The schedule is rebuilt by replaying the
// attempts in the order they ended.
bool MigrateFrom1(QSqlDatabase& db, QString& error) {
  const char* const steps[] = {
      "ALTER TABLE attempt RENAME TO attempt_v1",
      // The names a problem had at its last attempt.
      "INSERT INTO problem(key, library, folder, name) SELECT key, library, folder, name FROM attempt_v1 a"
      " WHERE a.id = (SELECT MAX(b.id) FROM attempt_v1 b WHERE b.key = a.key) ORDER BY a.id",
      // The local day as QDate counts Julian days (at noon, hence the half day).
      "INSERT INTO attempt(id, problem_id, started, ended, day, seconds, is_right)"
      " SELECT a.id, p.id, a.started, a.ended,"
      " CAST(julianday(date(a.ended / 1000, 'unixepoch', 'localtime')) + 0.5 AS INTEGER), a.seconds, a.is_right"
      " FROM attempt_v1 a JOIN problem p ON p.key = a.key",
      "DROP TABLE attempt_v1",
  };
  // The new tables first (the old attempt table gives way under another name).
  if (!Exec(db, QString::fromLatin1(steps[0]), error))
    return false;
  if (!ExecAll(db, std::begin(kCurrentTables), std::end(kCurrentTables), error))
    return false;
  if (!ExecAll(db, steps + 1, std::end(steps), error))
    return false;
  std::map<qlonglong, TReviewState> schedule;
  QSqlQuery replay(db);
  if (!replay.exec(QStringLiteral("SELECT problem_id, day, is_right FROM attempt ORDER BY ended, id"))) {
    error = replay.lastError().text();
    return false;
  }
  while (replay.next()) {
    const qlonglong problem = replay.value(0).toLongLong();
    const auto found = schedule.find(problem);
    std::optional<TReviewState> current;
    if (found != schedule.end())
      current = found->second;
    const std::optional<TReviewState> next = NextReview(current, replay.value(2).toBool(), replay.value(1).toLongLong());
    if (next)
      schedule[problem] = *next;
    else if (found != schedule.end())
      schedule.erase(found);
  }
  QSqlQuery insert(db);
  insert.prepare(QStringLiteral("INSERT INTO review(problem_id, interval_days, due_day) VALUES(?, ?, ?)"));
  for (const auto& [problem, state] : schedule) {
    insert.addBindValue(problem);
    insert.addBindValue(state.IntervalDays);
    insert.addBindValue(state.DueDay);
    if (!insert.exec()) {
      error = insert.lastError().text();
      return false;
    }
  }
  return SetVersion(db, 2, error);
}

}  // namespace

bool CreateHistorySchema(QSqlDatabase& db, QString& error) {
  return ExecAll(db, std::begin(kCurrentTables), std::end(kCurrentTables), error) &&
         SetVersion(db, kHistorySchemaVersion, error);
}

bool MigrateHistorySchema(QSqlDatabase& db, int fromVersion, QString& error) {
  switch (fromVersion) {
    case 1:
      return MigrateFrom1(db, error);
    default:
      error = QStringLiteral("no migration from version %1").arg(fromVersion);
      return false;
  }
}
