#pragma once

// The one place the program shows message boxes. Tests install a responder so that no test
// waits on a modal box.

#include <QMessageBox>
#include <QString>

#include <functional>

struct TMessageRequest {
  QString Text;
  QString Caption;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
};

using TMessageResponder = std::function<QMessageBox::StandardButton(const TMessageRequest&)>;

//Show a modal message box (or ask the installed responder); answers the button pressed.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const TMessageRequest& request);

//Answer message boxes with responder instead of showing them; an empty one restores the boxes.
void SetMessageResponder(TMessageResponder responder);
