/*
 * A fixed-size dialog with a prompt label, one edit line, and OK and Cancel buttons tied to accept
 * and reject. Ask loads the prompt and the caller's value, runs the dialog modally, and writes
 * back only a changed, non-empty text. showEvent puts the cursor in the edit line each time the
 * dialog opens.
 */
#include "InputForm.h"

#include "FormStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TInputForm::TInputForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tovik"));
  setFixedSize(320, 120);
  setFont(SongFont(14));
  Input_Label = new QLabel(this);
  Input_Label->move(16, 25);
  Input_Label->resize(288, 18);
  Input_Edit = new QLineEdit(this);
  Input_Edit->setGeometry(16, 45, 288, 24);
  Input_OK = new QPushButton(QStringLiteral("确定"), this);
  Input_OK->setGeometry(132, 80, 80, 25);
  Input_OK->setDefault(true);
  Input_Cancel = new QPushButton(QStringLiteral("取消"), this);
  Input_Cancel->setGeometry(224, 80, 80, 25);
  connect(Input_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Input_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TInputForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base show so the focus lands on a visible edit line.
  Input_Edit->setFocus();
}

bool TInputForm::Ask(const QString& prompt, QString& value) {
  Input_Label->setText(prompt);
  Input_Edit->setText(value);
  if (exec() != QDialog::Accepted)
    return false;
  const QString text = Input_Edit->text();
  // Clearing the field, or confirming the text as given, counts as no answer and leaves value as
  // it was.
  if (text.isEmpty() || text == value)
    return false;
  value = text;
  return true;
}
