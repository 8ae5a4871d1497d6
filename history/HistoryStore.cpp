/*
 * Keeps attempts in an SQLite file through a Qt SQL connection named for this store. The
 * constructor opens it: TryOpen checks the file, switches on write-ahead logging and brings the
 * schema to the current version inside one write transaction; a damaged file is renamed by
 * SetAside and opening is tried once more, and any other failure goes to TurnOff, which leaves the
 * store off with a notice. After a successful open the five statements are prepared once and
 * RecordAttempt reuses them, one transaction per call. RecordAttempt, Reviews, Statistics,
 * ExportCsv and SchemaVersion check FEnabled first and give false, empty or 0 when the store is
 * off.
 */
#include "HistoryStore.h"

#include "HistorySchema.h"
#include "ReviewSchedule.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

// Each store takes the next number with an atomic increment, so no two stores share a connection
// name even when built on different threads.
QAtomicInteger<int> gConnections;

const QString kDriver = QStringLiteral("QSQLITE");

// SQLite's result codes for a file that is not a database, or a damaged one.
bool IsDamage(const QSqlError& error) {
  bool ok = false;
  // An extended result code carries its primary code in the low byte, so the mask reduces it
  // before the comparison; ok is false when the driver gave no number.
  const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
  return ok && (code == 11 || code == 26);
}

// Qt binds a null string as NULL; the columns hold text, empty or not.
QString Text(const QString& text) {
  // The columns are NOT NULL, so an unset name must go in as empty text or the insert would fail.
  return text.isNull() ? QStringLiteral("") : text;
}

}  // namespace

// The queries RecordAttempt runs, bound to this store's connection; they must be destroyed before
// the connection is removed.
struct THistoryStore::TStatements {
  explicit TStatements(const QSqlDatabase& db)
      : Problem(db), Attempt(db), ReviewOf(db), SetReview(db), DropReview(db) {}
  bool Prepare() {
    // Inserts the problem or, when its key is known, refreshes its names to this attempt's;
    // RETURNING yields the row id either way, which RecordAttempt fetches with next().
    return Problem.prepare(QStringLiteral(
               "INSERT INTO problem(key, library, folder, name) VALUES(?, ?, ?, ?) ON CONFLICT(key) DO UPDATE SET"
               " library = excluded.library, folder = excluded.folder, name = excluded.name RETURNING id")) &&
           Attempt.prepare(QStringLiteral(
               "INSERT INTO attempt(problem_id, started, ended, day, seconds, is_right, off_record, hint,"
               " answer_viewed, test_round) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
           ReviewOf.prepare(QStringLiteral("SELECT interval_days, due_day FROM review WHERE problem_id = ?")) &&
           SetReview.prepare(QStringLiteral(
               "INSERT OR REPLACE INTO review(problem_id, interval_days, due_day) VALUES(?, ?, ?)")) &&
           DropReview.prepare(QStringLiteral("DELETE FROM review WHERE problem_id = ?"));
  }
  QSqlQuery Problem;
  QSqlQuery Attempt;
  QSqlQuery ReviewOf;
  QSqlQuery SetReview;
  QSqlQuery DropReview;
};

THistoryStore::THistoryStore(const QString& path, std::function<QDateTime()> clock)
    : FPath(path),
      FConnection(QStringLiteral("tovik-history-%1").arg(gConnections.fetchAndAddRelaxed(1))),
      FClock(std::move(clock)) {
  Open();
}

THistoryStore::~THistoryStore() {
  // The queries go first; removeDatabase would otherwise find the connection still in use.
  FStatements.reset();
  // Open can return before addDatabase (no folder, no driver), leaving no connection to remove.
  if (QSqlDatabase::contains(FConnection)) {
    QSqlDatabase::database(FConnection, false).close();
    QSqlDatabase::removeDatabase(FConnection);
  }
}

QString THistoryStore::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("history.sqlite"));
}

QSqlDatabase THistoryStore::Database() const {
  return QSqlDatabase::database(FConnection, false);
}

void THistoryStore::Open() {
  const QFileInfo file(FPath);
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(file.absolutePath())) {
    TurnOff(QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(file.absolutePath())));
    return;
  }
  if (!QSqlDatabase::isDriverAvailable(kDriver)) {
    TurnOff(QStringLiteral("缺少 Qt 的 SQLite 驱动（QSQLITE）"));
    return;
  }
  // Registered once; TryOpen reopens this same connection on each try.
  QSqlDatabase::addDatabase(kDriver, FConnection);
  QString error;
  TOpenResult result = TryOpen(error);
  // After SetAside the path is free, so the second try creates a new file at version 0 with a
  // fresh schema; if that try fails too, its error goes to TurnOff below.
  if (result == TOpenResult::Damaged) {
    SetAside();
    if (FSetAside.isEmpty()) {
      TurnOff(QStringLiteral("学习记录文件已损坏，且无法改名保存：%1").arg(QDir::toNativeSeparators(FPath)));
      return;
    }
    result = TryOpen(error);
    if (result == TOpenResult::Ok)
      FNotice = QStringLiteral("学习记录文件已损坏，已改名保存为 %1，并建立了新的学习记录。")
                    .arg(QDir::toNativeSeparators(FSetAside));
  }
  if (result != TOpenResult::Ok) {
    TurnOff(error);
    return;
  }
  // Prepared only after the schema exists, since SQLite compiles each statement against its
  // tables.
  FStatements = std::make_unique<TStatements>(Database());
  if (!FStatements->Prepare()) {
    FStatements.reset();
    TurnOff(QStringLiteral("无法准备学习记录的语句"));
    return;
  }
  // Set last, so the store is on only when every step above succeeded.
  FEnabled = true;
}

THistoryStore::TOpenResult THistoryStore::TryOpen(QString& error) {
  QSqlDatabase db = Database();
  // The connection may be open from a first try; it must be closed before another file name takes
  // effect.
  db.close();
  db.setDatabaseName(FPath);
  if (!db.open()) {
    error = db.lastError().text();
    return IsDamage(db.lastError()) ? TOpenResult::Damaged : TOpenResult::Unusable;
  }
  QSqlQuery q(db);
  // Releases the query and closes the connection, which also drops an open BEGIN IMMEDIATE, so
  // SetAside can rename a file nothing holds.
  const auto fail = [&](const QSqlError& e) {
    error = e.text();
    const TOpenResult result = IsDamage(e) ? TOpenResult::Damaged : TOpenResult::Unusable;
    q.finish();
    db.close();
    return result;
  };
  // The damage check reads every page: a file that opens can still be torn inside.
  if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
    return fail(q.lastError());
  // quick_check answers a single "ok" when it finds nothing; otherwise its first row describes the
  // damage and becomes the error.
  if (q.value(0).toString() != u"ok") {
    error = q.value(0).toString();
    q.finish();
    db.close();
    return TOpenResult::Damaged;
  }
  // Write-ahead logging: a commit is one append to the log, and a killed writer never tears the
  // file. NORMAL leaves the syncing to the checkpoints: a commit the program has made survives the
  // program's death at any moment (the operating system holds it), and only a power cut could
  // take back the last few, never damage the file. Syncing every commit would cost a disk flush
  // per answer, more than the time an answer may take on an ordinary disk.
  if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.next())
    return fail(q.lastError());
  if (q.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0) {
    error = QStringLiteral("journal mode %1").arg(q.value(0).toString());
    q.finish();
    db.close();
    return TOpenResult::Unusable;
  }
  if (!q.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
    return fail(q.lastError());
  // Taking the write lock proves the file can be written before the first attempt needs it.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
    return fail(q.lastError());
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
    return fail(q.lastError());
  // SQLite gives 0 for a file whose user_version was never set, which is how a new file is
  // recognised.
  int version = q.value(0).toInt();
  q.finish();
  bool ok = true;
  if (version == 0) {
    ok = CreateHistorySchema(db, error);
  } else if (version > kHistorySchemaVersion) {
    error = QStringLiteral("学习记录文件由更新的版本写成（版本 %1）").arg(version);
    ok = false;
  } else {
    // One step per version, each setting user_version; a file at 1 runs the step from 1 once,
    // reads back 2 and stops.
    while (ok && version < kHistorySchemaVersion) {
      ok = MigrateHistorySchema(db, version, error);
      if (ok && q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
      q.finish();
    }
  }
  if (!ok) {
    // Undoes a partial migration, leaving the file at its old version.
    q.exec(QStringLiteral("ROLLBACK"));
    q.finish();
    db.close();
    return TOpenResult::Unusable;
  }
  if (!q.exec(QStringLiteral("COMMIT")))
    return fail(q.lastError());
  return TOpenResult::Ok;
}

void THistoryStore::SetAside() {
  QSqlDatabase db = Database();
  db.close();
  const QString target =
      FPath + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString free = target;
  for (int n = 2; QFileInfo::exists(free); ++n)
    free = target + QStringLiteral("-%1").arg(n);
  // On failure FSetAside stays empty, which Open takes as the file not set aside.
  if (!QFile::rename(FPath, free))
    return;
  // The log belongs to the damaged file; a new file must not replay it.
  for (const QString& side : {QStringLiteral("-wal"), QStringLiteral("-shm")})
    if (QFileInfo::exists(FPath + side))
      QFile::rename(FPath + side, free + side);
  FSetAside = free;
}

void THistoryStore::TurnOff(const QString& why) {
  FEnabled = false;
  // Replaces any notice still pending, so the learner sees why the history is off.
  FNotice = QStringLiteral("学习记录无法保存，本次不记录答题历史，其余功能照常使用。\n%1").arg(why);
  // Closing releases the file; the connection stays registered until the destructor removes it.
  if (QSqlDatabase::contains(FConnection))
    Database().close();
}

QString THistoryStore::TakeNotice() {
  QString notice;
  // Swapping leaves FNotice empty, so each notice is handed out once.
  notice.swap(FNotice);
  return notice;
}

int THistoryStore::SchemaVersion() const {
  if (!FEnabled)
    return 0;
  QSqlQuery q(Database());
  return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : 0;
}

void THistoryStore::SetClock(std::function<QDateTime()> clock) {
  FClock = std::move(clock);
}

QDateTime THistoryStore::Now() const {
  // Without a clock given, the system clock's local time.
  return FClock ? FClock() : QDateTime::currentDateTime();
}

bool THistoryStore::RecordAttempt(const THistoryAttempt& attempt) {
  if (!FEnabled)
    return false;
  QSqlDatabase db = Database();
  if (!db.transaction())
    return false;
  TStatements& s = *FStatements;
  // Finishes every statement so none holds a read open before the rollback; returning false lets
  // each failure end with return rollback().
  const auto rollback = [&] {
    for (QSqlQuery* q : {&s.Problem, &s.Attempt, &s.ReviewOf, &s.SetReview, &s.DropReview})
      q->finish();
    db.rollback();
    return false;
  };
  const THistoryProblem& p = attempt.Problem;
  s.Problem.bindValue(0, Text(p.Key));
  s.Problem.bindValue(1, Text(p.Library));
  s.Problem.bindValue(2, Text(p.Folder));
  s.Problem.bindValue(3, Text(p.Name));
  // exec alone runs the upsert; next() fetches the id that RETURNING produces.
  if (!s.Problem.exec() || !s.Problem.next())
    return rollback();
  const qlonglong problem = s.Problem.value(0).toLongLong();
  // Releasing the statement lets the next call run it again.
  s.Problem.finish();
  // The local calendar day the attempt ended on, as a Julian day like QDate's: an attempt ending
  // just after midnight counts on the new day, as the statistics and schedule read it.
  const long long day = attempt.Ended.date().toJulianDay();
  // In the order of the Attempt statement's placeholders.
  const QVariant values[] = {problem,
                             attempt.Started.toMSecsSinceEpoch(),
                             attempt.Ended.toMSecsSinceEpoch(),
                             day,
                             attempt.Seconds,
                             int(attempt.Right),
                             Text(attempt.OffRecordMoves.join(u' ')),
                             int(attempt.HintUsed),
                             int(attempt.AnswerViewed),
                             int(attempt.TestRound)};
  for (int i = 0; i < int(std::size(values)); ++i)
    s.Attempt.bindValue(i, values[i]);
  if (!s.Attempt.exec())
    return rollback();
  // Read inside the same transaction, so the schedule this attempt moves is the one just written
  // by any earlier attempt.
  s.ReviewOf.bindValue(0, problem);
  if (!s.ReviewOf.exec())
    return rollback();
  std::optional<TReviewState> current;
  if (s.ReviewOf.next())
    current = TReviewState{s.ReviewOf.value(0).toInt(), s.ReviewOf.value(1).toLongLong()};
  s.ReviewOf.finish();
  // An empty result means the problem leaves the schedule; a state is kept as its new row.
  const std::optional<TReviewState> next = NextReview(current, attempt.Right, day);
  // An unchanged state writes nothing, and neither does an empty result for a problem not
  // scheduled.
  if (next && next != current) {
    s.SetReview.bindValue(0, problem);
    s.SetReview.bindValue(1, next->IntervalDays);
    s.SetReview.bindValue(2, next->DueDay);
    if (!s.SetReview.exec())
      return rollback();
  } else if (!next && current) {
    s.DropReview.bindValue(0, problem);
    if (!s.DropReview.exec())
      return rollback();
  }
  // A failed commit is rolled back and reported as false.
  return db.commit() || rollback();
}

TReviewList THistoryStore::Reviews(QDate today) {
  TReviewList list;
  if (!FEnabled)
    return list;
  QSqlQuery q(Database());
  q.setForwardOnly(true);
  // Sorted by due day, then problem id, so Due comes out oldest first and Waiting soonest first,
  // as TReviewList promises.
  if (!q.exec(QStringLiteral("SELECT p.key, p.library, p.folder, p.name, r.interval_days, r.due_day FROM review r"
                             " JOIN problem p ON p.id = r.problem_id ORDER BY r.due_day, r.problem_id")))
    return list;
  const long long day = today.toJulianDay();
  while (q.next()) {
    TReviewEntry entry{{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()},
                       QDate::fromJulianDay(q.value(5).toLongLong()),
                       q.value(4).toInt()};
    (q.value(5).toLongLong() <= day ? list.Due : list.Waiting).push_back(std::move(entry));
  }
  return list;
}
