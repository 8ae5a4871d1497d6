#pragma once

// A main window on a small library of our own, with the settings file in a fresh folder and
// message boxes answered by the test.

#include "MainForm.h"
#include "MessageBox.h"
#include "SysLibrary.h"
#include "TestLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class WindowTest : public ::testing::Test {
protected:
  WindowTest();
  //A window on the library that fill puts into SysLibrary, or on the built-in library.
  explicit WindowTest(void (*fill)(), bool builtIn = false);
  ~WindowTest() override;

  //A new window on the same settings file.
  void OpenWindow();
  //Close the window as the user does and destroy it (the settings are written).
  void CloseWindow();
  //Select the folder node with this text and the list row, then open it as a double click does.
  void OpenRecord(const QString& folder, int row);
  QTreeWidgetItem* Folder(const QString& text) const;
  QString SettingsPath() const { return FDir.filePath(QStringLiteral("tovik.ini")); }

  QTemporaryDir FDir;
  std::unique_ptr<TMainForm> Form;
  std::vector<TMessageRequest> Messages;
  QMessageBox::StandardButton Answer = QMessageBox::Yes;
  bool FBuiltIn = false;
};
