/*
 * Runs one import on a QThread created in Start. Run reads the sources into a library, counts its
 * records and saves it. The thread's finished signal is handled on the job's own thread: that
 * handler settles a late cancel and calls OnFinished. FCancel is shared with the running thread,
 * while the other results are read only after the thread has finished. FDelivered marks the point
 * where the result belongs to the caller.
 */
#include "ImportJob.h"

#include "ImportedLibraries.h"
#include "TOQWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <filesystem>
#include <stdexcept>
#include <vector>

TImportJob::TImportJob(QStringList paths, bool firstLineAnswers, QString savePath, QObject* parent)
    : QObject(parent), FPaths(std::move(paths)), FFirstLineAnswers(firstLineAnswers), FSavePath(std::move(savePath)) {}

TImportJob::~TImportJob() {
  // Start was never called, so there is no thread to wait for.
  if (FThread == nullptr)
    return;
  if (!FDelivered) {
    // Nobody takes the result any more: nothing of it may stay behind.
    FCancel = true;
    FThread->wait();
    if (FSaved)
      QFile::remove(FSavePath);
  }
  delete FThread;
}

void TImportJob::Start() {
  FThread = QThread::create([this] { Run(); });
  // Connected before the thread starts; the slot runs on the job's thread, not on the worker.
  connect(FThread, &QThread::finished, this, [this] {
    // A cancel that came after the library was made still leaves nothing behind.
    if (FCancel && !FReport.Cancelled) {
      FReport.Cancelled = true;
      FLibrary.reset();
      if (FSaved)
        QFile::remove(FSavePath);
      FSaved = false;
    }
    FDelivered = true;
    if (OnFinished)
      OnFinished();
  });
  FThread->start();
}

void TImportJob::Cancel() {
  if (!FDelivered)
    FCancel = true;
}

bool TImportJob::Running() const {
  return FThread != nullptr && FThread->isRunning();
}

void TImportJob::Run() {
  std::vector<std::filesystem::path> paths;
  for (const QString& path : FPaths)
    paths.emplace_back(QFile::encodeName(path).toStdString());
  TImportOptions options;
  options.FirstLineAnswers = FFirstLineAnswers;
  // Each report is posted to the job's thread; returning false asks ImportSgfPaths to stop.
  options.Progress = [this](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        this, [this, done, total] {
          if (OnProgress)
            OnProgress(static_cast<int>(done), static_cast<int>(total));
        },
        Qt::QueuedConnection);
    return !FCancel;
  };
  auto library = std::make_unique<TTOQFile>();
  // A cancel noticed after the import returned still counts, and no library is kept.
  if (!ImportSgfPaths(paths, *library, FReport, options) || FCancel) {
    FReport.Cancelled = true;
    return;
  }
  ForEachGosItem(library->First, [this](TGosItem& item, int) {
    if (item.Kind == kGosRecord)
      ++FRecords;
  });
  // An empty library or an empty save path writes no file, and FSaved stays false.
  if (FRecords > 0 && !FSavePath.isEmpty()) {
    try {
      const std::string bytes = WriteTOQ(*library);
      FSaved = TImportedLibraries(QFileInfo(FSavePath).absolutePath())
                   .Save(FSavePath, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), FSaveError);
    } catch (const std::length_error& e) {
      FSaveError = QString::fromUtf8(e.what());
    }
  }
  FLibrary = std::move(library);
}
