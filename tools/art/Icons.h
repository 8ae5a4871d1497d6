#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

// Paints one icon on a 16 x 16 unit grid; the painter is already scaled to the output size.
// Scale is 1 for 16 pixels and 2 for 32, for the few shapes that differ between the two.
using TIconPainter = void (*)(QPainter& painter, int scale);

struct TIconSpec {
  QString Name;  // file name without extension, e.g. "TB_GoToNext"
  QString Hint;  // what the user reads beside it (hint or menu caption)
  TIconPainter Paint;
};

// The 28 images of the tool bar and menu image list, in image-list order (index 0 .. 27).
const std::vector<TIconSpec>& ToolBarIcons();
// The 3 images of the folder tree and record list: closed folder, open folder, record.
const std::vector<TIconSpec>& TreeIcons();

// Renders an icon at 16 * scale pixels.
QImage RenderIcon(const TIconSpec& icon, int scale);

struct TCursorSpec {
  QString Name;    // resource name, "cur_black" .. "cur_stop"
  QString Means;   // the tool or situation it stands for
  QPoint HotSpot;  // in 32 x 32 cursor pixels
  TIconPainter Paint; // paints on a 32 x 32 unit grid
};

// The nine board cursors in the order they are registered (cursor 1 .. 9).
const std::vector<TCursorSpec>& BoardCursors();

// Renders a cursor at 32 * scale pixels.
QImage RenderCursor(const TCursorSpec& cursor, int scale);
