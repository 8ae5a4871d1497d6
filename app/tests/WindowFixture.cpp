/*
 * Builds one main window per test: the constructor sends every message box request to Messages
 * with the current Answer, fills SysLibrary, then opens a TMainForm on the settings file in FDir.
 * The destructor undoes these steps in reverse order. OpenWindow and CloseWindow let a test
 * restart the window on the same settings file.
 */
#include "WindowFixture.h"

#include <QTreeWidgetItemIterator>

WindowTest::WindowTest() : WindowTest(FillTestLibrary) {}

WindowTest::WindowTest(void (*fill)(), bool builtIn) : FBuiltIn(builtIn) {
  SetMessageResponder([this](const TMessageRequest& request) {
    Messages.push_back(request);
    return Answer;
  });
  fill();
  OpenWindow();
}

WindowTest::~WindowTest() {
  Form.reset();
  SetMessageResponder({});
  SysLibrary.DeleteChain(SysLibrary.First);
}

void WindowTest::OpenWindow() {
  Form = std::make_unique<TMainForm>(SettingsPath(), FBuiltIn);
}

void WindowTest::CloseWindow() {
  Form->close();
  Form.reset();
}

// Returns the first node in tree order whose first column matches, or nullptr; OpenRecord passes
// the result on unchecked.
QTreeWidgetItem* WindowTest::Folder(const QString& text) const {
  for (QTreeWidgetItemIterator it(Form->TreeView); *it != nullptr; ++it)
    if ((*it)->text(0) == text)
      return *it;
  return nullptr;
}

void WindowTest::OpenRecord(const QString& folder, int row) {
  Form->TreeView->setCurrentItem(Folder(folder));
  Form->Browser->SelectRow(row);
  Form->Browser->ListViewDblClick();
}
