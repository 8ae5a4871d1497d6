#pragma once

// A shown stage of the practice parts on a small library of our own, with message boxes answered
// by the test, driven through the board image's mouse path.

#include "BoardImage.h"
#include "MessageBox.h"
#include "PracticeDriver.h"
#include "PracticeStage.h"
#include "SysLibrary.h"
#include "TestLibrary.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PracticeTest : public ::testing::Test, public TPracticeDriver {
protected:
  //A stage on the practice library (FillPracticeLibrary).
  PracticeTest();
  //A stage on the library that fill puts into SysLibrary.
  explicit PracticeTest(void (*fill)());
  ~PracticeTest() override;

  QTemporaryDir FDir;
  std::unique_ptr<TPracticeStage> Form;
  std::vector<TMessageRequest> Messages;
  QMessageBox::StandardButton Answer = QMessageBox::Yes;
};
