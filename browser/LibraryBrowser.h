#pragma once

// The library page of the main window: the folder tree with its two roots (and one root per
// library file the user opens) and the record list of the selected folder, with results.

#include "FolderTree.h"
#include "History.h"
#include "TOQFile.h"
#include "TextDecoder.h"

#include <QIcon>
#include <QString>
#include <QTreeWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the browser needs from the rest of the window.
class IBrowserHost {
public:
  virtual ~IBrowserHost() = default;
  virtual bool BoardPageShown() const = 0;
  virtual void ShowBoardPage(bool visible) = 0;
  //0 when nothing was asked, else the button pressed (QMessageBox::Yes or No).
  virtual int ConfirmStopTest() = 0;
  virtual bool TestAnswerDown() const = 0;
  //Open the record in list row index of count rows.
  virtual void OpenListRow(int count, int index) = 0;
};

//Read a library file whole; nil, with error set, when it cannot be read or is no library.
std::unique_ptr<TTOQFile> ReadLibraryFile(const QString& path, QString& error);

class TLibraryBrowser {
public:
  //Works on the given controls (not owned) and the program-wide library.
  TLibraryBrowser(TFolderTree* treeView, QTreeWidget* listView, IBrowserHost& host);

  //Add the two roots, both empty.
  void AddRoots();
  //Add a node under parent for every folder from first on, to any depth.
  void AddDirNodes(QTreeWidgetItem* parent, TGosItem* first);
  //Add the rows of node's records (does not clear the list).
  void FillGosList(QTreeWidgetItem* node);
  void ListWrongRecords();
  void AddWrongRecords(TGosItem* first);

  // ---- The learner's history (LibraryReview.cpp) ----
  //Keep attempts in history (not owned; nil for none) and show its review node under the
  //wrong answers' root.
  void SetHistory(IHistory* history);
  //The review node under the wrong answers' root; nil without a history.
  QTreeWidgetItem* ReviewRoot() const { return FReviewRoot; }
  //Whether the list shows the problems due for review.
  bool ReviewListShown() const;
  //How a record is known to the history: its key, its library's and folders' names, its name.
  THistoryProblem ProblemOf(const TGosItem* record) const;
  //The first record of the loaded libraries with this key; nil when none holds it.
  TGosItem* FindProblem(const QString& key) const;
  //Show the record with this key in its folder's list and open it; false when no loaded
  //library holds it.
  bool OpenProblem(const QString& key);
  //The leading list rows that hold a record (the review list ends in rows that cannot open).
  int OpenableRows() const;

  //Load a library file and show its folders under a new root named after the file. False,
  //with nothing changed, when the file cannot be read or is no library.
  bool OpenLibraryFile(const QString& path, QString& error);
  //Show a library's folders under a new last root named name; the browser keeps the library.
  QTreeWidgetItem* AddLibrary(std::unique_ptr<TTOQFile> library, const QString& name);
  //Take away a root that AddLibrary or OpenLibraryFile made, with its library. When the root
  //or a folder under it is selected, the user root is selected first, and when the board may
  //show one of its records the board page closes; false, with nothing changed, when the user
  //refuses to end a test or the node is no such root.
  bool RemoveLibrary(QTreeWidgetItem* root);

  // Event handlers.
  bool TreeViewChanging();
  void TreeViewChange(QTreeWidgetItem* node);
  void TreeViewMouseDown(Qt::MouseButton button, QTreeWidgetItem* node);
  void ListViewDblClick();
  void Edit_ClearResultClick();

  //The entry of a list row, or nil.
  TGosItem* RowItem(int row) const;
  int RowCount() const;
  int SelectedRow() const;
  void SelectRow(int row);
  //Write a record's result into its row's cell.
  void ShowRowResult(int row, std::uint8_t result);
  //Take a row out of the list (the entry stays in its library).
  void RemoveRow(int row);
  //Tree nodes counted from the top, roots included; the node at a position or nil.
  int NodeCount() const;
  int NodePosition(QTreeWidgetItem* node) const;
  QTreeWidgetItem* NodeAt(int position) const;
  //The root of the wrong answers and the root of the program-wide library.
  QTreeWidgetItem* WrongRoot() const { return FWrongRoot; }
  QTreeWidgetItem* UserRoot() const { return FUserRoot; }

  // ---- What the practice logic asks ----
  //Whether the list shows the wrong answers gathered from every library.
  bool WrongListShown() const;
  //The name of the selected folder; nothing when no folder is selected.
  std::optional<QString> FolderTitle() const;
  //The record name a list row shows.
  QString RowTitle(int row) const;
  //Fill the list again for the selected folder, as choosing it does (the board page closes).
  void RefreshList();
  //Give the record list the keyboard focus.
  void FocusList();
  //The library holding a listed record: the program-wide one or one the user opened; nil for
  //nil or a record of none of them.
  TTOQFile* LibraryOf(const TGosItem* record) const;
  //The library shown under a root; nil for any other node.
  TTOQFile* LibraryOfRoot(QTreeWidgetItem* root) const;

private:
  void AddRow(TGosItem* item);
  void ListReviewRecords();
  //The name of the root showing a library.
  QString LibraryName(const TTOQFile* library) const;
  //The root a tree node lies under (the node itself for a root).
  static QTreeWidgetItem* RootOf(QTreeWidgetItem* node);
  void RebuildList(QTreeWidgetItem* node);

  TFolderTree* FTreeView;
  QTreeWidget* FListView;
  QTreeWidgetItem* FWrongRoot = nullptr;
  QTreeWidgetItem* FUserRoot = nullptr;
  QTreeWidgetItem* FClickedNode = nullptr;
  QTreeWidgetItem* FReviewRoot = nullptr;
  IHistory* FHistory = nullptr;

  IBrowserHost& FHost;
  QIcon FRecordIcon;  // one icon shared by every row
  // Library files the user opened, with their roots in the tree.
  struct TOpenedLibrary {
    std::unique_ptr<TTOQFile> Library;
    QTreeWidgetItem* Root = nullptr;
  };
  std::vector<TOpenedLibrary> FOpened;
};
