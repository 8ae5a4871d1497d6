// tovik-history-shots: the statistics page and the review list of docs/window, on a history of a
// few hundred attempts at the built-in problems over the last 30 days, made up here:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" tovik-history-shots OUTDIR
//
// The history lives in a temporary folder beside the window's settings, never in the user's.
#include "HistoryStore.h"
#include "ShotTaker.h"
#include "StatsForm.h"
#include "SysLibrary.h"

#include <QRandomGenerator>

#include <vector>

namespace {

// A learner who trains most days, more at weekends, and gets better; the last week without a gap.
void MakeHistory(TMainForm& form) {
  std::vector<TGosItem*> problems;
  ForEachGosItem(SysLibrary.First, [&](TGosItem& item, int) {
    if (item.Kind == kGosRecord && item.GosType == kGosProblem)
      problems.push_back(&item);
  });
  if (problems.empty())
    return;
  QRandomGenerator random(16);
  const QDate today = QDate::currentDate();
  std::size_t next = 0;
  for (int back = 29; back >= 0; --back) {
    const QDate day = today.addDays(-back);
    if (back > 7 && random.bounded(5) == 0)
      continue;  // a day off
    const int count = 6 + int(random.bounded(10)) + (day.dayOfWeek() >= 6 ? 8 : 0);
    const double skill = 0.45 + 0.4 * (29 - back) / 29.0;
    QDateTime at(day, QTime(back == 0 ? 7 : 19, 0));
    for (int i = 0; i < count; ++i) {
      // Mostly new problems in order, now and then one answered before.
      TGosItem* item = problems[random.bounded(4) == 0 ? random.bounded(quint32(std::min(next + 1, problems.size())))
                                                       : next++ % problems.size()];
      THistoryAttempt attempt;
      attempt.Problem = form.Browser->ProblemOf(item);
      attempt.Seconds = 8 + random.bounded(80);
      attempt.Started = at;
      attempt.Ended = at.addSecs(qint64(attempt.Seconds));
      attempt.Right = random.generateDouble() < skill;
      attempt.HintUsed = random.bounded(6) == 0;
      form.History->RecordAttempt(attempt);
      at = attempt.Ended.addSecs(20);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tovik-history-shots OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir settings;
  TMainForm form(settings.filePath(QStringLiteral("tovik.ini")));
  if (form.History == nullptr || !form.History->Enabled()) {
    std::fprintf(stderr, "tovik-history-shots: the history could not be opened\n");
    return 1;
  }
  form.move(0, 0);
  form.show();
  TShots shots(form, out);
  MakeHistory(form);
  TShots::Wait(500);

  ShowFolder(form, QStringLiteral("错题复习"));
  shots.Shot(QStringLiteral("review-list"));

  form.View_Stats->trigger();
  form.StatsForm->move(0, 0);
  TShots::Wait(1000);
  shots.ShotOf(*form.StatsForm, QStringLiteral("stats-page"));
  return 0;
}
