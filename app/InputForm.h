#pragma once

// The one-line input dialog.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TInputForm : public QDialog {
public:
  explicit TInputForm(QWidget* parent = nullptr);

  //Show the dialog with prompt and value; true (value replaced) only when the user confirmed a
  //text that is neither empty nor unchanged.
  bool Ask(const QString& prompt, QString& value);

  QLabel* Input_Label = nullptr;
  QLineEdit* Input_Edit = nullptr;
  QPushButton* Input_OK = nullptr;
  QPushButton* Input_Cancel = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
};
