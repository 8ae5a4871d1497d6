/*
 * Runs the import dialog as one QStackedWidget with three pages: choosing sources (index 0),
 * progress (1) and the report (2). Start builds a TImportJob from the listed paths and the radio
 * choice. It routes the job's progress callback to the bar and its finish callback to
 * ImportFinished, which either closes the dialog after a cancel or fills the report page. The
 * owner supplies SavePathFor, which decides where the library goes, and OnImported, which takes
 * the finished job. Importing() holds only while a job exists and the progress page shows, and
 * reject() uses it to turn closing into cancelling.
 */
#include "ImportForm.h"

#include "ImportJob.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPushButton* AddButton(QHBoxLayout* row, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  // Enter presses the page's default button, whichever button has the focus.
  button->setAutoDefault(false);
  button->setObjectName(QString::fromLatin1(name));
  row->addWidget(button);
  return button;
}

}  // namespace

TImportForm::TImportForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ImportForm"));
  setWindowTitle(QStringLiteral("导入SGF题目"));
  // Window-modal: it blocks only its parent's window, and the open() calls in Ask and Start show
  // it without blocking the caller.
  setWindowModality(Qt::WindowModal);
  resize(560, 420);
  FPages = new QStackedWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages);

  // The choice page.
  auto* choice = new QWidget;
  auto* choiceLayout = new QVBoxLayout(choice);
  choiceLayout->addWidget(new QLabel(QStringLiteral("要导入的SGF文件和文件夹（文件夹连同其子文件夹）：")));
  FSourceList = new QListWidget;
  FSourceList->setObjectName(QStringLiteral("SourceList"));
  choiceLayout->addWidget(FSourceList);
  auto* addRow = new QHBoxLayout;
  QPushButton* addFiles = AddButton(addRow, "AddFiles", QStringLiteral("添加文件…"));
  QPushButton* addFolder = AddButton(addRow, "AddFolder", QStringLiteral("添加文件夹…"));
  addRow->addStretch();
  choiceLayout->addLayout(addRow);
  auto* unmarked = new QGroupBox(QStringLiteral("文件中没有标出正解时"));
  auto* unmarkedLayout = new QVBoxLayout(unmarked);
  FFirstLine = new QRadioButton(QStringLiteral("每题第一条变化为正解（常见于中文题集）"));
  FFirstLine->setObjectName(QStringLiteral("FirstLine"));
  FAsGames = new QRadioButton(QStringLiteral("作为棋谱导入"));
  FAsGames->setObjectName(QStringLiteral("AsGames"));
  // The initial choice only; nothing resets it later, so Ask keeps whatever was picked last.
  FFirstLine->setChecked(true);
  unmarkedLayout->addWidget(FFirstLine);
  unmarkedLayout->addWidget(FAsGames);
  choiceLayout->addWidget(unmarked);
  choiceLayout->addWidget(new QLabel(QStringLiteral("源文件只读取，不会被修改或删除。")));
  auto* choiceButtons = new QHBoxLayout;
  choiceButtons->addStretch();
  FStartButton = AddButton(choiceButtons, "StartImport", QStringLiteral("导入"));
  FStartButton->setDefault(true);
  QPushButton* cancelChoice = AddButton(choiceButtons, "CancelChoice", QStringLiteral("取消"));
  choiceLayout->addLayout(choiceButtons);
  FPages->addWidget(choice);

  // The progress page.
  auto* progress = new QWidget;
  auto* progressLayout = new QVBoxLayout(progress);
  progressLayout->addStretch();
  FProgressLabel = new QLabel;
  progressLayout->addWidget(FProgressLabel);
  FProgressBar = new QProgressBar;
  FProgressBar->setObjectName(QStringLiteral("ImportProgress"));
  progressLayout->addWidget(FProgressBar);
  progressLayout->addStretch();
  auto* progressButtons = new QHBoxLayout;
  progressButtons->addStretch();
  QPushButton* cancelImport = AddButton(progressButtons, "CancelImport", QStringLiteral("取消"));
  progressLayout->addLayout(progressButtons);
  FPages->addWidget(progress);

  // The report page.
  auto* report = new QWidget;
  auto* reportLayout = new QVBoxLayout(report);
  FSummary = new QLabel;
  FSummary->setWordWrap(true);
  FSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  reportLayout->addWidget(FSummary);
  FReportText = new QPlainTextEdit;
  FReportText->setObjectName(QStringLiteral("ReportText"));
  FReportText->setReadOnly(true);
  FReportText->setLineWrapMode(QPlainTextEdit::NoWrap);
  reportLayout->addWidget(FReportText);
  auto* reportButtons = new QHBoxLayout;
  reportButtons->addStretch();
  QPushButton* copy = AddButton(reportButtons, "CopyReport", QStringLiteral("复制"));
  QPushButton* close = AddButton(reportButtons, "CloseReport", QStringLiteral("关闭"));
  close->setDefault(true);
  reportLayout->addLayout(reportButtons);
  FPages->addWidget(report);

  connect(addFiles, &QPushButton::clicked, this, [this] { ChooseFiles(); });
  connect(addFolder, &QPushButton::clicked, this, [this] { ChooseFolder(); });
  connect(FStartButton, &QPushButton::clicked, this, [this] { Start(); });
  // Goes through the overridden reject(), which on the choice page simply closes the dialog.
  connect(cancelChoice, &QPushButton::clicked, this, [this] { reject(); });
  connect(cancelImport, &QPushButton::clicked, this, [this] { CancelImport(); });
  connect(copy, &QPushButton::clicked, this, [this] { CopyReport(); });
  connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

TImportForm::~TImportForm() = default;

// Clearing first stops sources from an earlier Ask carrying over, while the radio choice is kept.
// The focus is set after open(), so Enter starts the import at once.
void TImportForm::Ask(const QStringList& paths) {
  FSourceList->clear();
  AddSources(paths);
  FPages->setCurrentIndex(0);
  open();
  FStartButton->setFocus();
}

void TImportForm::AddSources(const QStringList& paths) {
  const QStringList known = Sources();
  for (const QString& path : paths) {
    // Absolute native form, so that a relative and an absolute spelling of one file compare equal.
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // known covers entries listed before this call; findItems also catches a path given twice
    // within paths.
    if (!known.contains(shown) && FSourceList->findItems(shown, Qt::MatchExactly).isEmpty())
      FSourceList->addItem(shown);
  }
  // Import is enabled only while the list is non-empty; an empty paths still refreshes the button.
  UpdateChoiceButtons();
}

QStringList TImportForm::Sources() const {
  QStringList paths;
  for (int i = 0; i < FSourceList->count(); ++i)
    paths << FSourceList->item(i)->text();
  return paths;
}

bool TImportForm::FirstLineAnswers() const {
  return FFirstLine->isChecked();
}

void TImportForm::SetFirstLineAnswers(bool on) {
  (on ? FFirstLine : FAsGames)->setChecked(true);
}

void TImportForm::UpdateChoiceButtons() {
  FStartButton->setEnabled(FSourceList->count() > 0);
}

void TImportForm::ChooseFiles() {
  const QStringList files =
      QFileDialog::getOpenFileNames(this, QStringLiteral("选择SGF文件"), QString(), QStringLiteral("SGF棋谱(*.sgf *.SGF)"));
  AddSources(files);
}

void TImportForm::ChooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择文件夹"));
  if (!folder.isEmpty())
    AddSources({folder});
}

// Example: {"/t/Life", "/t/x.sgf"} with Life a folder gives "Life 等"; {"/t/a.b.sgf"} alone gives
// "a.b", since completeBaseName drops only the last suffix.
QString TImportForm::CollectionName(const QStringList& paths) {
  if (paths.isEmpty())
    return {};
  const QFileInfo first(paths.first());
  const QString name = first.isDir() ? QDir(first.absoluteFilePath()).dirName() : first.completeBaseName();
  return paths.size() == 1 ? name : name + QStringLiteral(" 等");
}

void TImportForm::Start() {
  if (Importing() || FSourceList->count() == 0)
    return;
  const QStringList paths = Sources();
  FName = CollectionName(paths);
  // Without a SavePathFor the path is empty, and the job then makes the library without writing it
  // to a file.
  const QString savePath = SavePathFor ? SavePathFor(FName) : QString();
  FJob = std::make_unique<TImportJob>(paths, FirstLineAnswers(), savePath);
  // The job calls these back on this thread, so they can touch the widgets directly.
  FJob->OnProgress = [this](int done, int total) { ShowProgress(done, total); };
  FJob->OnFinished = [this] { ImportFinished(); };
  FProgressLabel->setText(QStringLiteral("正在导入 %1 …").arg(FName));
  // Busy until the files are counted.
  FProgressBar->setRange(0, 0);
  FPages->setCurrentIndex(1);
  // Start may be called while the dialog is hidden, so it opens itself here.
  if (!isVisible())
    open();
  FJob->Start();
}

void TImportForm::ShowProgress(int done, int total) {
  // Setting a real range ends the busy state begun in Start; for example, done 3 of total 12 fills
  // a quarter of the bar.
  FProgressBar->setRange(0, total);
  FProgressBar->setValue(done);
  FProgressLabel->setText(QStringLiteral("正在导入 %1 … 已读 %2 / %3 个文件").arg(FName).arg(done).arg(total));
}

// This only requests a stop; the dialog closes later, when the job reports back and ImportFinished
// sees Cancelled().
void TImportForm::CancelImport() {
  if (FJob != nullptr)
    FJob->Cancel();
}

// Escape and the choice page's Cancel come here; while importing, the dialog stays open until the
// job has stopped.
void TImportForm::reject() {
  if (Importing())
    CancelImport();
  else
    QDialog::reject();
}

bool TImportForm::Importing() const {
  // False once ImportFinished has taken the job, even though the progress page still shows at that
  // moment.
  return FJob != nullptr && FPages->currentIndex() == 1;
}

void TImportForm::ImportFinished() {
  // Taking the job out makes Importing() false at once; the job itself is released when this
  // method returns.
  std::unique_ptr<TImportJob> job = std::move(FJob);
  if (job->Cancelled()) {
    FPages->setCurrentIndex(0);
    // Back to the choice page for the next Ask, then the dialog closes without showing a report.
    QDialog::reject();
    return;
  }
  // OnImported receives the job before the record count is checked and may take the library from
  // it; its lines are replaced when no record was made.
  QString head = OnImported ? OnImported(*job, FName) : QString();
  if (job->RecordCount() == 0)
    head = QStringLiteral("没有导入任何棋谱。");
  FSummary->setText(head);
  FReportText->setPlainText(QString::fromStdString(ReportText(job->Report(), TReportLanguage::Chinese)));
  FPages->setCurrentIndex(2);
}

QString TImportForm::ReportShown() const {
  // Summary and report text joined by one newline, exactly as CopyReport puts them on the
  // clipboard.
  return FSummary->text() + QLatin1Char('\n') + FReportText->toPlainText();
}

void TImportForm::CopyReport() {
  QApplication::clipboard()->setText(ReportShown());
}
