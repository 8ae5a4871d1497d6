#pragma once

// The import dialog: the learner lists SGF files and folders and chooses what unmarked files
// become, the import runs off the user-interface thread with a progress bar and a cancel
// button, and the report is shown in a text box that can be copied. One dialog with three pages,
// opened without blocking, so that tests drive it as the learner does.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TImportJob;

class TImportForm : public QDialog {
public:
  //A hidden dialog on parent's window.
  explicit TImportForm(QWidget* parent);
  ~TImportForm() override;

  //Show the choice page (without blocking) listing paths; the choice made last stays.
  void Ask(const QStringList& paths);
  //Add files and folders to the list, each once.
  void AddSources(const QStringList& paths);
  QStringList Sources() const;
  //The choice for files that mark no answers: their first lines are the answers, or they stay
  //game records.
  bool FirstLineAnswers() const;
  void SetFirstLineAnswers(bool on);
  //Start importing the listed sources on the progress page; nothing while an import runs or
  //when the list is empty.
  void Start();
  //Stop a running import; the dialog closes and nothing is made.
  void CancelImport();
  //Whether an import is running.
  bool Importing() const;
  //The report page's text.
  QString ReportShown() const;
  //Copy the whole report to the clipboard.
  void CopyReport();
  //Closing the dialog while importing cancels the import; the dialog closes when it has stopped.
  void reject() override;

  //The collection's name for a list of sources: the one file's or folder's name, else the
  //first one's with "等".
  static QString CollectionName(const QStringList& paths);

  //Where a collection named name is kept; empty when it cannot be kept.
  std::function<QString(const QString& name)> SavePathFor;
  //Hands the finished, not cancelled, job to the window; answers lines for the report's head.
  std::function<QString(TImportJob& job, const QString& name)> OnImported;

private:
  void ChooseFiles();
  void ChooseFolder();
  void ShowProgress(int done, int total);
  void ImportFinished();
  void UpdateChoiceButtons();

  QStackedWidget* FPages = nullptr;
  QListWidget* FSourceList = nullptr;
  QRadioButton* FFirstLine = nullptr;
  QRadioButton* FAsGames = nullptr;
  QPushButton* FStartButton = nullptr;
  QLabel* FProgressLabel = nullptr;
  QProgressBar* FProgressBar = nullptr;
  QLabel* FSummary = nullptr;
  QPlainTextEdit* FReportText = nullptr;
  std::unique_ptr<TImportJob> FJob;
  QString FName;
};
