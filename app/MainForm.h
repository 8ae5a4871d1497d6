#pragma once

// The main window: builds every control, menu and tool-bar button, assembles the library page
// and the practice logic on them, and keeps the settings file. The controls the practice logic
// drives, and the practice parts themselves, are fields of the window through TPracticeParts.

#include "FormStyle.h"
#include "IniFile.h"
#include "PanelFit.h"
#include "PracticeParts.h"

#include <QImage>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QFontDialog;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class TAboutForm;
class THistoryStore;
class TStatsForm;
class TImportForm;
class TImportJob;
class TImportedLibraries;
class TInfoForm;
class TInputForm;
class TUsageForm;

class TMainForm : public QMainWindow, public TPracticeParts {
public:
  //Builds the window as FormCreate does; settingsPath overrides where the settings file lives,
  //loadBuiltIn false keeps whatever SysLibrary holds instead of the built-in library, and the
  //library files open as the open command opens them, before the settings are applied.
  explicit TMainForm(const QString& settingsPath = QString(), bool loadBuiltIn = true,
                     const QStringList& libraryFiles = {});
  ~TMainForm() override;

  //Where the settings file lives: beside the program, or in the user's configuration folder
  //when the program's folder cannot be written.
  static QString DefaultSettingsPath();

  // ---- Settings ----
  void LoadSettings();
  void SaveSettings();
  //Shrink the window to fit the available area of the screen that holds most of it, and move
  //it fully onto that screen (title bar and borders included once they are known).
  void FitOnScreen();

  // ---- Handlers of the window and its menus ----
  void FormCreate();
  bool FormClose();
  void FormDestroy();
  void Panel3Resize();
  void File_ExitClick();
  // The teachers' tools (MainFormTeacher.cpp): saving the open record, printing a folder.
  //Add 另存为SGF… and 导出练习纸… to the File menu and 标为正解 to the Edit menu.
  void BuildTeacherMenus(QMenu* file);
  void File_SaveSgfClick();
  void File_ExportSheetClick();
  //Mark or unmark the shown move of the study line as the end of a correct answer (KEY).
  void Edit_MarkKeyClick();
  //Tests: the path a save dialog would answer (empty for cancel) instead of showing one.
  std::function<QString(const QString& caption, const QString& suggested)> AskSavePath;
  void View_ShowImageClick();
  void View_TitleGosClick();
  //The board's coordinates in its margin, on or off.
  void View_ShowCoordsClick();
  void View_ShowDirClick();
  void View_ShowToolBarClick();
  void View_ShowStatusBarClick();
  void Setup_NextMoveClick();
  void Setup_AllBoardClick();
  void Setup_BranchMNClick();
  void Menu_EditClick();
  void Edit_GosInfoClick();
  void Edit_LabelCharClick();
  void Setup_FontClick();
  //The short guide to the program, beside the window.
  void Help_UsageClick();
  void Help_AboutClick();
  void TB_OpenClick();
  //The one-line input dialog: true when the user confirmed a new, non-empty text.
  bool InputText(const QString& prompt, QString& value);
  //The statistics page, beside the window.
  void View_StatsClick();
  //Write the history as a CSV file the learner chooses.
  void File_ExportHistoryClick();

  // ---- Imported SGF collections (MainFormImport.cpp) ----
  //The import dialog with an empty list.
  void File_ImportClick();
  //Let the user pick an imported collection and remove it.
  void File_RemoveImportClick();
  //Open library files as the open command does, and offer the rest (SGF files and folders) to
  //the import dialog.
  void OpenPaths(const QStringList& paths);
  //Remove an imported collection's root and its kept file once the user confirms; false when
  //nothing was removed.
  bool RemoveImported(QTreeWidgetItem* root);
  // A root of an imported collection, with the file it is kept in (empty when it is not kept).
  struct TImportedRoot {
    QTreeWidgetItem* Root = nullptr;
    QString Path;
  };
  std::vector<TImportedRoot> ImportedRoots;
  std::unique_ptr<TImportedLibraries> Imported;

  // ---- Controls ----
  QToolBar* CoolBar = nullptr;  // hosts the tool bar; hiding it hides the tool bar
  QToolBar* ToolBar = nullptr;
  QStatusBar* StatusBar = nullptr;
  QSplitter* Splitter = nullptr;
  QFrame* Panel1 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QWidget* Panel2 = nullptr;
  QSplitter* Splitter2 = nullptr;
  QFrame* Panel3 = nullptr;

  QAction* TB_Open = nullptr;
  QAction* File_Open = nullptr;
  QAction* File_Import = nullptr;
  QAction* File_RemoveImport = nullptr;
  QAction* File_Exit = nullptr;
  QAction* File_SaveSgf = nullptr;
  QAction* File_ExportSheet = nullptr;
  QAction* Edit_MarkKey = nullptr;
  QMenu* Menu_Edit = nullptr;
  QAction* Edit_GosInfo = nullptr;
  QAction* Edit_LabelChar = nullptr;
  QAction* Edit_ClearResult = nullptr;
  QAction* View_ShowImage = nullptr;
  QAction* View_TitleGos = nullptr;
  QAction* View_ShowCoords = nullptr;
  QAction* View_ShowToolBar = nullptr;
  QAction* View_ShowStatusBar = nullptr;
  QAction* Setup_Font = nullptr;
  QAction* Help_Usage = nullptr;
  QAction* Help_About = nullptr;
  QAction* File_ExportHistory = nullptr;
  QAction* View_Stats = nullptr;

  // ---- Window state ----
  std::unique_ptr<TIniFile> IniFile;

  TInfoForm* InfoForm = nullptr;
  TInputForm* InputForm = nullptr;
  TAboutForm* AboutForm = nullptr;
  TUsageForm* UsageForm = nullptr;
  TStatsForm* StatsForm = nullptr;  // made when first shown

  //The learner's history: in the user's data folder, or beside a settings file the window was
  //given (so that tests and tools keep theirs apart).
  std::unique_ptr<THistoryStore> History;
  //Tests: the path the export writes to, given the suggested one, instead of asking.
  std::function<QString(const QString&)> ExportPath;
  TImportForm* ImportForm = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void BuildControls();
  void BuildBoardPage();
  void BuildToolBar();
  void BuildMenus();
  void BuildHistoryMenus(QMenu* file, QMenu* view);
  void OpenHistory();
  void LoadBuiltInLibrary();
  void RegisterCursors();
  void OpenLibraryFiles();
  //Show the kept imported collections, and accept dropped files.
  void LoadImportedLibraries();
  //Make the import dialog and its connections to the window.
  void BuildImportForm();
  //Show a finished import under a new root; answers the report's head lines.
  QString AddImported(TImportJob& job, const QString& name);
  void CentreOnScreen();
  void ApplyPanelSizes();
  void KeepPanelSizes();
  //The tree's and the right column's widths shown in the splitter's width, from those set.
  TSideWidths FittedSides() const;
  //Show the folder tree at its fitted width.
  void FitTree();
  //Show the right column at its fitted width; the board takes the rest.
  void FitColumn();
  //Show the comment box at its fitted height; the buttons' panel takes the rest.
  void FitMemo();
  QAction* AddToolButton(const char* name, const QString& hint, bool checkable);

  QString FSettingsPath;
  QString FHistoryPath;
  bool FLoadBuiltIn = true;
  QStringList FLibraryFiles;
  QStringList FPendingImport;  // SGF files and folders named on the command line
  bool FToldNotKept = false;   // the learner knows imports cannot be kept this session
  bool FDestroyed = false;
  bool FFitShown = false;  // fitted again once shown
  bool FFitFramed = false; // fitted again once the window manager has told the frame's size
  // The panel sizes the user set: saved as set, whatever Qt shows while a page is hidden.
  int FDirList = kDesignDirList;
  int FMemoWidth = kDesignMemoWidth;
  int FMemoHeight = kDesignMemoHeight;
};
