#include "ResourceWave.h"

#include "ResourceName.h"
#include "SoundCheck.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// One prepared effect per cue, kept by the application object so they go before it does.
class TWavePlayer : public QObject {
public:
  explicit TWavePlayer(QObject* parent) : QObject(parent), FDevice(QMediaDevices::defaultAudioOutput()) {
    if (FDevice.isNull())
      ReportSilence("sound cues are off:", CueFault());
  }

  void Play(const QUrl& source) {
    if (FDevice.isNull())
      return;
    QSoundEffect*& effect = FEffects[source];
    if (effect == nullptr) {
      effect = new QSoundEffect(FDevice, this);
      effect->setSource(source);
    }
    if (FLast != nullptr && FLast->isPlaying())
      FLast->stop();
    // play() queues itself while the sound is still loading, so the call never waits.
    effect->play();
    FLast = effect;
  }

private:
  QAudioDevice FDevice;
  QHash<QUrl, QSoundEffect*> FEffects;
  QPointer<QSoundEffect> FLast;
};

}  // namespace

void PlayResWave(QStringView name) {
  const QUrl source = ResourceUrl(u"WAVE", name);
  if (source.isEmpty())
    throw TResourceError("Sound not found: " + name.toString().toStdString());
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr)
    return;
  static QPointer<TWavePlayer> player;
  if (player.isNull())
    player = new TWavePlayer(app);
  player->Play(source);
}
