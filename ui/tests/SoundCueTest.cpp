// Sound cues from the WAVE resources.
#include "ResourceName.h"
#include "ResourceWave.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>

#include <gtest/gtest.h>

TEST(SoundCues, PlayWithoutWaitingOrFailing) {
  // Without an audio device the cues stay silent; quick calls in a row never wait or fail.
  EXPECT_NO_THROW(PlayResWave(u"move"));
  EXPECT_NO_THROW(PlayResWave(u"MOVE"));
  EXPECT_NO_THROW(PlayResWave(u"success_02"));
  EXPECT_THROW(PlayResWave(u"no_such_sound"), TResourceError);
}

TEST(SoundCues, LoadFromTheResources) {
  // Decoding needs no audio device, so this holds on any machine: the cue's source is readable.
  QSoundEffect effect(QAudioDevice{});
  effect.setSource(ResourceUrl(u"WAVE", u"SUCCESS_01"));
  QElapsedTimer timer;
  timer.start();
  while (effect.status() == QSoundEffect::Loading && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(effect.status(), QSoundEffect::Ready);
}
