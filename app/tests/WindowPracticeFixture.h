#pragma once

// A shown main window on a library of small practice records, driven as the practice tests drive
// their stage.

#include "BoardImage.h"
#include "PracticeDriver.h"
#include "WindowFixture.h"

#include <QTest>

class PracticeTest : public WindowTest, public TPracticeDriver {
protected:
  PracticeTest();
  explicit PracticeTest(void (*fill)(), bool builtIn = false);
  ~PracticeTest() override;

  using WindowTest::Folder;
};
