/*
 * Shows the window and waits for it to be exposed before attaching the driver; destruction
 * detaches it.
 */
#include "WindowPracticeFixture.h"

PracticeTest::PracticeTest() : PracticeTest(FillPracticeLibrary) {}

PracticeTest::PracticeTest(void (*fill)(), bool builtIn) : WindowTest(fill, builtIn) {
  Form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  Attach(*Form);
}

PracticeTest::~PracticeTest() {
  Detach();
}
