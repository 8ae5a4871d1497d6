// The window with an audio back end that has nothing in it: GStreamer is pointed at an empty
// plugin folder and a new registry before anything multimedia starts.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QTemporaryDir gst;
  if (!gst.isValid())
    return 2;
  const QByteArray plugins = gst.filePath(QStringLiteral("plugins")).toLocal8Bit();
  QDir().mkpath(QString::fromLocal8Bit(plugins));
  qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", plugins);
  qputenv("GST_PLUGIN_PATH_1_0", plugins);
  qputenv("GST_REGISTRY_1_0", gst.filePath(QStringLiteral("registry.bin")).toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TOVIK_PAUSE_SCALE", "0");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
