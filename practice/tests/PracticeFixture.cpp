/*
 * Each practice test logs message requests and answers them with Answer. It then fills the library
 * and shows and attaches a stage; teardown reverses this and empties the library.
 */
#include "PracticeFixture.h"

PracticeTest::PracticeTest() : PracticeTest(FillPracticeLibrary) {}

PracticeTest::PracticeTest(void (*fill)()) {
  SetMessageResponder([this](const TMessageRequest& request) {
    Messages.push_back(request);
    return Answer;
  });
  fill();
  Form = std::make_unique<TPracticeStage>();
  Form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  Attach(*Form);
}

PracticeTest::~PracticeTest() {
  Detach();
  Form.reset();
  SetMessageResponder({});
  SysLibrary.DeleteChain(SysLibrary.First);
}
