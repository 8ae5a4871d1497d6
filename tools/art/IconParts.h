#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPainterPath;

// Shapes and colours shared by the icons, so the set reads as one family.
namespace IconParts {

inline const QColor kInk(46, 46, 46);
inline const QColor kNavLight(106, 168, 255);
inline const QColor kNavDark(28, 94, 204);
inline const QColor kBranchLight(84, 196, 110);
inline const QColor kBranchDark(28, 132, 60);
inline const QColor kPageFill(255, 255, 255);
inline const QColor kPageEdge(120, 120, 120);
inline const QColor kPageFold(214, 214, 214);
inline const QColor kPageText(160, 160, 160);
inline const QColor kMark(210, 50, 40);
inline const QColor kFolderFront(247, 204, 86);
inline const QColor kFolderBack(226, 168, 48);
inline const QColor kFolderEdge(160, 112, 16);

// A vertical gradient from light (top) to dark (bottom) over the rows top .. bottom.
QBrush Gradient(const QColor& light, const QColor& dark, double top, double bottom);

// A sheet of paper with a folded top-right corner over the pixel box r (right and bottom
// exclusive), outlined inside the box; with lines of text when lines > 0.
void Page(QPainter& p, const QRectF& r, int lines);

// A shaded go stone centred at c with radius r and an outline of the given width.
void Stone(QPainter& p, QPointF c, double r, bool black, double edge = 1);

// A folder over the 16-unit grid, closed or open.
void Folder(QPainter& p, bool open);

// Fills path with brush after a halo of width halo in white, which keeps a symbol readable
// where it overlaps another one.
void FillWithHalo(QPainter& p, const QPainterPath& path, const QBrush& brush, double halo);

// The outline of a thick stroke along path, for filling like any other shape.
QPainterPath Stroke(const QPainterPath& path, double width, bool roundCaps = false);

// A filled arrowhead with its tip at tip, pointing in direction (dx, dy), length len and
// 45-degree flanks.
QPainterPath ArrowHead(QPointF tip, double dx, double dy, double len);

} // namespace IconParts
