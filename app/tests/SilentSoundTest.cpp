// Sounds are a nicety: with an incomplete audio back end the learner still trains, in silence,
// and one line on standard error says why.
#include "WindowPracticeFixture.h"
#include "ResourceName.h"
#include "ResourceWave.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

std::vector<QString> Warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("Tovik: ")))
    Warnings.push_back(text);
}

// A real voice file beside the program: the voice reminder plays it.
class TVoiceFile {
public:
  explicit TVoiceFile(const QString& name)
      : FPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sound/") + name)) {
    QDir().mkpath(QFileInfo(FPath).path());
    QFile::remove(FPath);
    QFile::copy(ResourcePathOrFail(u"WAVE", u"SUCCESS_01"), FPath);
  }
  ~TVoiceFile() { QFile::remove(FPath); }

private:
  QString FPath;
};

class SilentSoundTest : public PracticeTest {};

}  // namespace

// Making the voice player at start-up crashed the program before its window appeared.
TEST_F(SilentSoundTest, TrainsInSilenceWithoutGStreamerPlugins) {
  QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
  const TVoiceFile voice(QStringLiteral("tovik-silent-voice.wav"));
  Form->Setup_SoundRemind->setChecked(true);
  Form->Setup_SoundResult->setChecked(true);

  Open(QStringLiteral("死活"), 1);
  Form->Browser->RowItem(1)->VoiceName = "tovik-silent-voice.wav";
  Form->Browser->ListViewDblClick();
  ASSERT_TRUE(Practice().Timer_Remind.isActive());
  Practice().Timer_RemindTimer();
  Practice().Timer_RemindTimer();  // a second voice meets the same check, not a player
  Click("cc");
  Click("cd");
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  Open(QStringLiteral(""), 1);
  Click("dd");
  EXPECT_EQ(RowResult(), QStringLiteral("答错"));
  for (const char* cue : {"move", "SUCCESS_01", "SUCCESS_02", "SUCCESS_03", "FAILURE_01", "FAILURE_02", "FAILURE_03"})
    EXPECT_NO_THROW(PlayResWave(QString::fromLatin1(cue))) << cue;
  qInstallMessageHandler(previous);

  const auto voiceLines = std::count_if(Warnings.begin(), Warnings.end(), [](const QString& line) {
    return line.startsWith(QStringLiteral("Tovik: voice files are off: GStreamer lacks input-selector"));
  });
  EXPECT_EQ(voiceLines, 1) << Warnings.size() << " warnings";
  EXPECT_TRUE(std::find(Sounds.begin(), Sounds.end(), QStringLiteral("move")) != Sounds.end());
}
