#pragma once

// The learner's history: every finished attempt at a problem, the schedule of mistakes to review,
// and the figures drawn from them. The window and the practice logic see only IHistory, so that
// the store can be tested alone and a test can put its own clock in.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A problem as the history knows it: a key that survives renaming and reordering, and the names
// shown beside it (as they were at the last attempt).
struct THistoryProblem {
  QString Key;      // the hash of the record's text, hexadecimal
  QString Library;  // the name of the library it was answered in
  QString Folder;   // the folder names from the library's top, joined by "/"
  QString Name;     // the record's name
};

// One finished attempt.
struct THistoryAttempt {
  THistoryProblem Problem;
  QDateTime Started;
  QDateTime Ended;
  double Seconds = 0;          // the time taken as the record's clock measured it
  bool Right = false;
  QStringList OffRecordMoves;  // moves tried off the record, as SGF points, in order
  bool HintUsed = false;       // the answer hints were shown before the end
  bool AnswerViewed = false;   // the record was studied (its answer looked at) before the end
  bool TestRound = false;      // answered in a test round
};

// A problem in the review schedule.
struct TReviewEntry {
  THistoryProblem Problem;
  QDate Due;
  int IntervalDays = 1;
};

// The review schedule seen from one day.
struct TReviewList {
  std::vector<TReviewEntry> Due;      // due on the day or earlier, oldest first
  std::vector<TReviewEntry> Waiting;  // due later, soonest first
};

// The three periods the statistics count over.
enum THistoryPeriod { kPeriodToday = 0, kPeriodWeek = 1, kPeriodAll = 2, kPeriodCount = 3 };

// What a period holds for a folder or for everything.
struct TPeriodFigures {
  int Attempts = 0;
  int Right = 0;
  int Problems = 0;  // different problems attempted
  int Solved = 0;    // different problems answered right at least once
  double Seconds = 0;
  //Right answers per attempt, 0 without attempts.
  double Accuracy() const { return Attempts > 0 ? double(Right) / Attempts : 0.0; }
  //Seconds per attempt, 0 without attempts.
  double AverageSeconds() const { return Attempts > 0 ? Seconds / Attempts : 0.0; }
};

struct TFolderFigures {
  QString Library;
  QString Folder;
  TPeriodFigures Period[kPeriodCount];
};

struct TDayFigures {
  QDate Day;
  int Attempts = 0;
  int Right = 0;
};

struct TFailedProblem {
  THistoryProblem Problem;
  int Wrong = 0;
  int Attempts = 0;
};

// Everything the statistics page shows.
struct THistoryStatistics {
  std::vector<TFolderFigures> Folders;  // by library, then folder
  TPeriodFigures Total[kPeriodCount];
  int Streak = 0;                       // days in a row with an attempt, up to today
  std::vector<TDayFigures> Days;        // the last 30 days, oldest first, today last
  std::vector<TFailedProblem> MostFailed;  // at most ten, the most failed first
};

class IHistory {
public:
  virtual ~IHistory() = default;
  //Whether attempts are kept; false when the store could not be opened or written.
  virtual bool Enabled() const = 0;
  //The time now, from the clock the history was given.
  virtual QDateTime Now() const = 0;
  //Keep one finished attempt and move the problem's review schedule, in one transaction.
  virtual bool RecordAttempt(const THistoryAttempt& attempt) = 0;
  //The review schedule as seen on today.
  virtual TReviewList Reviews(QDate today) = 0;
  //The figures of the statistics page as seen on today.
  virtual THistoryStatistics Statistics(QDate today) = 0;
  //Write every attempt to a CSV file; false with error set when it cannot be written.
  virtual bool ExportCsv(const QString& path, QString& error) = 0;
};
