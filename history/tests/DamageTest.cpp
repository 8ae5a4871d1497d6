/*
 * Tests that a history file that cannot be opened as a database is moved aside with its bytes
 * unchanged and a new one started, and that a location that cannot be written turns the history
 * off, with one notice, recording and export failing and queries returning empty results.
 */
#include "HistoryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites bytes in place at offset at and keeps the rest of the file; a failed assert ends only
// this helper, not the calling test.
void Write(const QString& path, const QByteArray& bytes, qint64 at = 0) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(at));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

TEST_F(HistoryTest, DamagedFileIsSetAsideAndANewOneStarted) {
  // 2 * 4096 puts 4096 garbage bytes over the third 4096-byte block of a real database.
  const struct {
    const char* Name;
    qint64 At;  // where the garbage goes; -1 for a file of garbage only
  } cases[] = {{"not a database at all", -1}, {"a torn page inside", 2 * 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The store is closed and every file in the folder deleted first, so each case starts without
    // the database or its side files.
    Store.reset();
    for (const QString& name : QDir(FDir.path()).entryList(QDir::Files))
      QFile::remove(FDir.filePath(name));
    if (c.At < 0) {
      Write(Path(), QByteArray("these bytes were never a database\n").repeated(200));
    } else {
      Store = std::make_unique<THistoryStore>(Path());
      for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(Store->RecordAttempt(TestAttempt(QString::number(i), i % 3 == 0, TestTime(0))));
      Store.reset();  // the last close folds the log into the file
      Write(Path(), QByteArray(4096, '\xA5'), c.At);
    }
    // Read before reopening, so the set-aside copy can be compared with the damaged bytes exactly.
    const QByteArray damaged = ReadAll(Path());

    Reopen();
    ASSERT_TRUE(Store->Enabled());
    EXPECT_FALSE(Store->TakeNotice().isEmpty());
    EXPECT_TRUE(Store->TakeNotice().isEmpty()) << "the learner is told once";
    ASSERT_FALSE(Store->SetAsidePath().isEmpty());
    EXPECT_EQ(ReadAll(Store->SetAsidePath()), damaged);
    // The new file has the current schema and takes an attempt, which is due the next day.
    EXPECT_EQ(Store->SchemaVersion(), kHistorySchemaVersion);
    EXPECT_TRUE(Store->RecordAttempt(TestAttempt(QStringLiteral("after"), false, TestTime(0))));
    EXPECT_EQ(Store->Reviews(TestTime(1).date()).Due.size(), 1u);
  }
}

TEST_F(HistoryTest, FolderThatCannotBeWrittenTurnsTheHistoryOff) {
  Write(FDir.filePath(QStringLiteral("plain-file")), "x");
  // A path beneath an ordinary file cannot be created by any user, so this case runs even as
  // superuser.
  std::vector<QString> paths = {FDir.filePath(QStringLiteral("plain-file/history.sqlite"))};
  // Permissions do not stop the superuser; for others a read-only folder is the usual case.
  if (geteuid() != 0) {
    const QString locked = FDir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // The owner may read and enter but not write, so no database file can be created inside.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    paths.push_back(QDir(locked).filePath(QStringLiteral("history.sqlite")));
  }
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    THistoryStore store(path);
    EXPECT_FALSE(store.Enabled());
    EXPECT_FALSE(store.TakeNotice().isEmpty());
    EXPECT_TRUE(store.TakeNotice().isEmpty());
    EXPECT_FALSE(store.RecordAttempt(TestAttempt(QStringLiteral("a"), false, TestTime(0))));
    EXPECT_TRUE(store.Reviews(TestTime(1).date()).Due.empty());
    EXPECT_TRUE(store.Statistics(TestTime(0).date()).Folders.empty());
    QString error;
    EXPECT_FALSE(store.ExportCsv(FDir.filePath(QStringLiteral("out.csv")), error));
  }
  // Write permission is given back so the temporary folder can be removed afterward.
  QFile::setPermissions(FDir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
