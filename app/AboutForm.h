#pragma once

// The About box: the product's name and version.

#include <QDialog>

class TAboutForm : public QDialog {
public:
  explicit TAboutForm(QWidget* parent = nullptr);
};
