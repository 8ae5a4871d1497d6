/*
 * Tests CSV field quoting and formula disarming, and the history export's byte layout and its
 * failure reporting.
 */
#include "Csv.h"
#include "HistoryFixture.h"

#include <QFile>

TEST(CsvTest, FieldsAreQuotedAndFormulasDisarmed) {
  // Each case pairs raw text with its expected field: a leading =, +, - or @ gains an apostrophe;
  // a comma, quote, line break or leading space makes the field quoted, with inner quotes doubled;
  // when both apply, the apostrophe goes inside the quotes.
  const struct {
    const char* Text;
    const char* Field;
  } cases[] = {
      {"死活", "死活"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=1+1", "'=1+1"},
      {"+86", "'+86"},
      {"-5", "'-5"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {" padded", "\" padded\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(CsvText(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Field));
  }
}

TEST_F(HistoryTest, ExportWritesOneRowPerAttemptInUtf8WithBom) {
  THistoryAttempt a = TestAttempt(QStringLiteral("a"), false, TestTime(0), 12.5, QStringLiteral("死活,初级"));
  a.Problem.Name = QStringLiteral("=第一题");
  a.OffRecordMoves = {QStringLiteral("dd")};
  a.HintUsed = true;
  ASSERT_TRUE(Store->RecordAttempt(a));
  ASSERT_TRUE(Store->RecordAttempt(TestAttempt(QStringLiteral("b"), true, TestTime(1))));
  const QString path = FDir.filePath(QStringLiteral("history.csv"));
  QString error;
  ASSERT_TRUE(Store->ExportCsv(path, error)) << error.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The export begins with the UTF-8 byte order mark, which mid(3) skips before the text is split
  // on CRLF line ends.
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);  // header, two attempts, and the empty rest after the last line end
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("开始时间,")));
  // The start time is 10:00:00 less 12.5 seconds, shown cut to 09:59:47; the folder is quoted for
  // its comma and the name gains an apostrophe.
  EXPECT_EQ(lines[1], QStringLiteral("2025-01-01 09:59:47,2025-01-01 10:00:00,12.5,答错,用户棋谱库,\"死活,初级\","
                                     "'=第一题,a,是,否,dd,否"));
  // The default 30 seconds before a 10:00 end gives 09:59:30, written with one decimal as 30.0.
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2025-01-02 09:59:30,2025-01-02 10:00:00,30.0,答对,")))
      << lines[2].toStdString();
  EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(HistoryTest, ExportIntoAMissingFolderFailsWithAReason) {
  QString error;
  // Folders that do not exist cannot take the file, and the reason comes back through error.
  EXPECT_FALSE(Store->ExportCsv(FDir.filePath(QStringLiteral("no/such/folder/history.csv")), error));
  EXPECT_FALSE(error.isEmpty());
}
