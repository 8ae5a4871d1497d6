#include "SoundCheck.h"

#include <QAudioDevice>
#include <QDebug>
#include <QMediaDevices>
#include <QSet>

#include <gst/gst.h>


namespace {

/* The elements Qt's GStreamer media player builds its pipeline from (core, base and good plugins).
   Qt 6.4 links them without checking that they were made, so a missing one crashes the player's
   constructor; checking first is the only safe way to make one. */
constexpr const char* kVoiceElements[] = {
    "input-selector", "queue",        "identity",      "fakesink", "typefind",  // core
    "uridecodebin",   "audioconvert", "audioresample", "volume",                // base
    "videoconvert",   "videoscale",                                             // base
    "autoaudiosink",                                                            // good
};

// Other media back ends build nothing from GStreamer.
bool UsesGStreamer() {
  const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
  return backend.isEmpty() || backend == "gstreamer";
}

QString FindVoiceFault() {
  if (!UsesGStreamer())
    return {};
  GError* error = nullptr;
  if (!gst_init_check(nullptr, nullptr, &error)) {
    const QString why = QStringLiteral("GStreamer did not start (%1).")
                            .arg(QString::fromUtf8(error != nullptr ? error->message : "no reason given"));
    g_clear_error(&error);
    return why;
  }
  QStringList missing;
  for (const char* name : kVoiceElements) {
    GstElementFactory* factory = gst_element_factory_find(name);
    if (factory == nullptr)
      missing << QString::fromLatin1(name);
    else
      gst_object_unref(factory);
  }
  if (missing.isEmpty())
    return {};
  return QStringLiteral("GStreamer lacks %1; install gstreamer1.0-plugins-base and gstreamer1.0-plugins-good.")
      .arg(missing.join(QStringLiteral(", ")));
}

}  // namespace

QString VoiceFault() {
  static const QString fault = FindVoiceFault();
  return fault;
}

QString CueFault() {
  if (QMediaDevices::defaultAudioOutput().isNull())
    return QStringLiteral("no audio output device was found.");
  return {};
}

void ReportSilence(const char* what, const QString& why) {
  static QSet<QByteArray> told;
  if (told.contains(what))
    return;
  told.insert(what);
  // Qt's message handler writes the line to standard error, and tests can read it there.
  qWarning().noquote() << QStringLiteral("Tovik: %1 %2").arg(QString::fromLatin1(what), why);
}
