#include "ResourceWave.h"

#include "ResourceName.h"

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
  explicit TWavePlayer(QObject* parent) : QObject(parent), FDevice(QMediaDevices::defaultAudioOutput()) {}

  void Play(const QString& path) {
    if (FDevice.isNull())
      return;
    QSoundEffect*& effect = FEffects[path];
    if (effect == nullptr) {
      effect = new QSoundEffect(FDevice, this);
      effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    if (FLast != nullptr && FLast->isPlaying())
      FLast->stop();
    // play() queues itself while the sound is still loading, so the call never waits.
    effect->play();
    FLast = effect;
  }

private:
  QAudioDevice FDevice;
  QHash<QString, QSoundEffect*> FEffects;
  QPointer<QSoundEffect> FLast;
};

}  // namespace

void PlayResWave(QStringView name) {
  const QString path = ResourcePathOrFail(u"WAVE", name);
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr)
    return;
  static QPointer<TWavePlayer> player;
  if (player.isNull())
    player = new TWavePlayer(app);
  player->Play(path);
}
