#pragma once

// One import run off the user-interface thread: the collection is read, made into a library
// and written to its file, while the window stays responsive. Progress and the end are called
// back on the thread that started the job; cancelling leaves no library and no file.

#include "SgfImport.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

class TImportJob : public QObject {
public:
  //Prepares an import of paths (files and folders) with the learner's choice; savePath is
  //where the library is kept, or empty when it cannot be kept.
  TImportJob(QStringList paths, bool firstLineAnswers, QString savePath, QObject* parent = nullptr);
  //Cancels a running import and waits for its thread.
  ~TImportJob() override;

  //Start the import on a thread of its own.
  void Start();
  //Ask the running import to stop; OnFinished follows with Cancelled() true. Nothing once
  //OnFinished was called.
  void Cancel();
  bool Running() const;

  // ---- After OnFinished ----
  bool Cancelled() const { return FReport.Cancelled; }
  const TImportReport& Report() const { return FReport; }
  //The library made; nil when cancelled. Taking it leaves nil.
  std::unique_ptr<TTOQFile> TakeLibrary() { return std::move(FLibrary); }
  //How many records the library holds.
  int RecordCount() const { return FRecords; }
  //Whether the library was written to the save path; SaveError says why not.
  bool Saved() const { return FSaved; }
  const QString& SaveError() const { return FSaveError; }
  const QString& SavePath() const { return FSavePath; }

  //Called with how many files of how many were read.
  std::function<void(int done, int total)> OnProgress;
  //Called once the import has ended, done or cancelled.
  std::function<void()> OnFinished;

private:
  void Run();

  QStringList FPaths;
  bool FFirstLineAnswers;
  QString FSavePath;
  QThread* FThread = nullptr;
  std::atomic<bool> FCancel{false};
  bool FDelivered = false;  // OnFinished was called: the result belongs to the window
  TImportReport FReport;
  std::unique_ptr<TTOQFile> FLibrary;
  int FRecords = 0;
  bool FSaved = false;
  QString FSaveError;
};
