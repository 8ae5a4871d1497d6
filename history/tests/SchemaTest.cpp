/*
 * Tests a new file's schema and journal mode, that attempts and the review schedule survive
 * reopening, that a version 1 file migrates to version 2 with its schedule rebuilt from the old
 * attempts, and that a file of a newer version stays in place while the history is turned off.
 */
#include "HistoryFixture.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

TEST_F(HistoryTest, NewFileHasTheCurrentSchemaInWalMode) {
  ASSERT_TRUE(Store->Enabled());
  EXPECT_TRUE(Store->TakeNotice().isEmpty());
  EXPECT_EQ(Store->SchemaVersion(), kHistorySchemaVersion);
  // Read through the test's own connection, so wal shows the mode kept in the file itself.
  EXPECT_EQ(Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), u"wal");
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"
                                  " AND name IN ('problem', 'attempt', 'review')"))
                .toInt(),
            3);
}

TEST_F(HistoryTest, AttemptsAndScheduleOutliveTheStore) {
  THistoryAttempt wrong = TestAttempt(QStringLiteral("a"), false, TestTime(0));
  wrong.OffRecordMoves = {QStringLiteral("dd"), QStringLiteral("ce")};
  wrong.HintUsed = true;
  ASSERT_TRUE(Store->RecordAttempt(wrong));
  ASSERT_TRUE(Store->RecordAttempt(TestAttempt(QStringLiteral("b"), false, TestTime(0, 11))));
  Reopen();
  // The off-record moves come back joined by a space and the hint as 1, after the store was
  // closed.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT off_record || '|' || hint FROM attempt WHERE id = 1")).toString(),
            u"dd ce|1");
  // Both were answered wrong on day 0, so neither is due until day 1.
  const TReviewList before = Store->Reviews(TestTime(0).date());
  EXPECT_TRUE(before.Due.empty());
  ASSERT_EQ(before.Waiting.size(), 2u);
  EXPECT_EQ(before.Waiting[0].Due, TestTime(1).date());
  const TReviewList due = Store->Reviews(TestTime(1).date());
  ASSERT_EQ(due.Due.size(), 2u);
  EXPECT_EQ(due.Due[0].Problem.Key, u"a");
  EXPECT_EQ(due.Due[1].Problem.Key, u"b");
  // Answered right on its day, a moves two days on and falls behind b.
  ASSERT_TRUE(Store->RecordAttempt(TestAttempt(QStringLiteral("a"), true, TestTime(1))));
  // a is now due on day 3 with a two-day interval, so only b is still due on day 1.
  const TReviewList after = Store->Reviews(TestTime(1).date());
  ASSERT_EQ(after.Due.size(), 1u);
  EXPECT_EQ(after.Due[0].Problem.Key, u"b");
  ASSERT_EQ(after.Waiting.size(), 1u);
  EXPECT_EQ(after.Waiting[0].Due, TestTime(3).date());
  EXPECT_EQ(after.Waiting[0].IntervalDays, 2);
}

// Version 1 of the file, as the first program that kept a history wrote it.
TEST(SchemaMigrationTest, VersionOneFileIsMigratedWithItsAttemptsAndSchedule) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  {
    // A connection of its own writes the old layout directly: one attempt table that repeats the
    // problem's fields on every row.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE attempt(id INTEGER PRIMARY KEY, key TEXT NOT NULL, library TEXT NOT NULL, folder TEXT NOT NULL,"
        " name TEXT NOT NULL, started INTEGER NOT NULL, ended INTEGER NOT NULL, seconds REAL NOT NULL,"
        " is_right INTEGER NOT NULL)")));
    // The file's version goes in user_version, here 1.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 1")));
    struct {
      const char* Key;
      const char* Name;
      int Day;
      bool Right;
    } rows[] = {
        {"a", "old name", 0, false}, {"b", "b", 0, true}, {"a", "new name", 1, true}, {"c", "c", 2, false},
    };
    q.prepare(QStringLiteral("INSERT INTO attempt(key, library, folder, name, started, ended, seconds, is_right)"
                             " VALUES(?, 'lib', 'dir', ?, ?, ?, 12.5, ?)"));
    for (const auto& r : rows) {
      q.addBindValue(QString::fromUtf8(r.Key));
      q.addBindValue(QString::fromUtf8(r.Name));
      q.addBindValue(TestTime(r.Day).addSecs(-12).toMSecsSinceEpoch());
      q.addBindValue(TestTime(r.Day).toMSecsSinceEpoch());
      q.addBindValue(int(r.Right));
      ASSERT_TRUE(q.exec());
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v1"));

  THistoryStore store(path);
  ASSERT_TRUE(store.Enabled());
  EXPECT_EQ(store.SchemaVersion(), 2);
  // The schedule replayed: a wrong then right on its due day (2 days), c wrong (1 day), b never.
  const TReviewList reviews = store.Reviews(TestTime(0).date());
  // a, wrong on day 0 and right on day 1 when due, gets 2 days from day 1, due day 3; c, wrong on
  // day 2, is due day 3 with one day.
  ASSERT_EQ(reviews.Waiting.size(), 2u);
  EXPECT_EQ(reviews.Waiting[0].Problem.Key, u"a");
  // The migrated problem carries the name from a's later row.
  EXPECT_EQ(reviews.Waiting[0].Problem.Name, u"new name");
  EXPECT_EQ(reviews.Waiting[0].Due, TestTime(3).date());
  EXPECT_EQ(reviews.Waiting[0].IntervalDays, 2);
  EXPECT_EQ(reviews.Waiting[1].Problem.Key, u"c");
  EXPECT_EQ(reviews.Waiting[1].Due, TestTime(3).date());
  EXPECT_EQ(reviews.Waiting[1].IntervalDays, 1);
  // Every attempt kept, on the local day it ended.
  const THistoryStatistics stats = store.Statistics(TestTime(2).date());
  // On day 2 only c's attempt ends today; the three problems are the distinct keys a, b and c.
  EXPECT_EQ(stats.Total[kPeriodAll].Attempts, 4);
  EXPECT_EQ(stats.Total[kPeriodAll].Problems, 3);
  EXPECT_EQ(stats.Total[kPeriodToday].Attempts, 1);
  // The totals add the stored seconds column, 12.5 on each row: 4 × 12.5 = 50.
  EXPECT_DOUBLE_EQ(stats.Total[kPeriodAll].Seconds, 50.0);
  // New attempts go on from the migrated ones.
  EXPECT_TRUE(store.RecordAttempt(TestAttempt(QStringLiteral("c"), true, TestTime(3))));
  EXPECT_EQ(store.Statistics(TestTime(3).date()).Total[kPeriodAll].Attempts, 5);
}

TEST(SchemaMigrationTest, FileOfANewerVersionIsLeftAloneAndTheHistoryIsOff) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v9"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // Version 9 lies above the version 2 the store migrates a file to.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE future(x)")));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 9")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v9"));
  THistoryStore store(path);
  EXPECT_FALSE(store.Enabled());
  EXPECT_FALSE(store.TakeNotice().isEmpty());
  // The file stays at its path while the history is off.
  EXPECT_TRUE(QFileInfo::exists(path));
}
