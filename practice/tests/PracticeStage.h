#pragma once

// The practice parts without the main window: the controls the practice logic drives, made
// plainly and in their first-run state, the two lists of the library page, and the parts
// assembled on them as the window assembles its own. No menus, tool bar, settings or dialogs.

#include "PracticeParts.h"

#include <QWidget>

class TPracticeStage : public QWidget, public TPracticeParts {
public:
  //The controls, the assembled parts, and SysLibrary under the user root, which is selected.
  TPracticeStage();
  ~TPracticeStage() override;
};
