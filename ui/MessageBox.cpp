/*
 * Sends each message request to the shared responder when one is set, otherwise shows a modal
 * QMessageBox and returns the pressed button.
 */
#include "MessageBox.h"

namespace {

TMessageResponder& Responder() {
  // Starts empty, so boxes show by default.
  static TMessageResponder responder;
  return responder;
}

}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const TMessageRequest& request) {
  if (Responder())
    return Responder()(request);
  QMessageBox box(request.Icon, request.Caption, request.Text, request.Buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetMessageResponder(TMessageResponder responder) {
  Responder() = std::move(responder);
}
