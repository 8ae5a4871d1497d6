#pragma once

// The game-information dialog: the root's game information, read-only.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TGoKernel;

class TInfoForm : public QDialog {
public:
  explicit TInfoForm(QWidget* parent = nullptr);

  //Fill every box from the record's root (empty for absent properties).
  void Fill(const TGoKernel& kernel);

  QLineEdit *Edit_GN, *Edit_PB, *Edit_PW, *Edit_BR, *Edit_WR, *Edit_BT, *Edit_WT, *Edit_KM, *Edit_HA,
      *Edit_RE, *Edit_RU, *Edit_DT, *Edit_PC, *Edit_TM, *Edit_RO, *Edit_EV, *Edit_US, *Edit_SO;
  QPlainTextEdit *Memo_CP, *Memo_GC, *Memo_AN;
  QPushButton* SB_InfoOK = nullptr;
  QPushButton* SB_InfoCancel = nullptr;
};
