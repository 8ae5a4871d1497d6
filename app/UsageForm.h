#pragma once

// The short guide to the program (Help menu): how to open a problem, answer, use hints, run a
// test round, study, and the keys. It stays open beside the window while the learner practises.

#include <QDialog>

class QTextBrowser;

class TUsageForm : public QDialog {
public:
  explicit TUsageForm(QWidget* parent = nullptr);

  QTextBrowser* Text = nullptr;  // the guide, as formatted text
};
