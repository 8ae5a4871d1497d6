#pragma once

// Everything the practice logic works with, in one table: the controls it drives, the library
// page's two lists, the board view, the library browser, the practice logic itself and the
// result pictures. Whoever shows them (the main window, or a test's stage) derives from this
// table, makes the controls, and assembles the rest with AssembleParts.

#include "FolderTree.h"
#include "GoBoard.h"
#include "LibraryBrowser.h"
#include "Practice.h"
#include "PracticeControls.h"

#include <QImage>

#include <memory>

class QTreeWidget;
class QWidget;

class TPracticeParts : public TPracticeControls {
public:
  //Make the board view on Image's canvas, load the result pictures, make the practice logic and
  //the browser on TreeView and ListView, connect every control to its handler and set
  //FormReady. Every control must exist; window parents message boxes and holds the
  //connections. Throws TResourceError when a picture is missing.
  void AssembleParts(QWidget* window);
  //Clear FormReady, end study, and free the pictures, the browser, the practice logic and the
  //board view, in that order. The controls stay.
  void ReleaseParts();

  TFolderTree* TreeView = nullptr;
  QTreeWidget* ListView = nullptr;
  std::unique_ptr<TGoBoard> GoBoard;
  std::unique_ptr<TPractice> Practice;
  std::unique_ptr<TLibraryBrowser> Browser;
  QImage SuccessPicture;
  QImage FailurePicture;
  bool FormReady = false;  // the handlers run only while this is set
};
