// Tests of the practice logic run its real controls without a display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Every pause of the computer's answer and of the result picture takes no time.
  qputenv("TOVIK_PAUSE_SCALE", "0");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
