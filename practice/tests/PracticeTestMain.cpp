// GUI tests run the real controls without a display. A program with a main of its own (one that
// must prepare its environment first) keeps it; the linker then leaves this one out.
#include "OffscreenScreen.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // A screen as large as a small laptop's, so that the window opens at its designed size.
  QTemporaryDir screens;
  if (!UseOffscreenScreen(screens, 1280, 800))
    return 2;
  // Every pause of the computer's answer and of the result picture takes no time.
  qputenv("TOVIK_PAUSE_SCALE", "0");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
