#pragma once

// The board view: lays the kernel's board out in an image, draws the current position into
// an off-screen bitmap, copies it onto the canvas a widget shows, finds the point under a mouse
// position, and hands the board commands on that point to the kernel.
//
// Device pixels. When DevicePixelRatio is above 1 every geometry field (BoardLeft, BoardTop,
// CellSize) and both images are in device pixels, so a high-density screen shows a crisp board.
// Layout takes the image control's size and PointAtImage takes mouse positions in the control's
// own (logical) pixels; PointAt takes board pixels in device pixels.

#include "BoardFonts.h"
#include "BoardGeometry.h"
#include "GoKernel.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

class TGoBoard : public TBoardGeometry {
public:
  //A board view drawing onto canvas (not owned; may be nil) with a kernel for size lines.
  //Loads the board and stone pictures; throws TResourceError when one is missing.
  TGoBoard(QImage* canvas, int size);
  ~TGoBoard();
  TGoBoard(const TGoBoard&) = delete;
  TGoBoard& operator=(const TGoBoard&) = delete;

  // ---- Geometry ----
  //Fit the board into the rectangle at origin of width x height image pixels. Chooses the
  //shown area, CellSize, the bitmap size, the text height, BoardLeft and BoardTop; rescales
  //the stones only when the cell size changes. Does not draw.
  void Layout(QPoint origin, int width, int height);
  //Hit test of a mouse position in image pixels: the same as PointAt after taking off
  //BoardLeft and BoardTop in 16-bit arithmetic, so pixels left of or above the bitmap miss.
  bool PointAtImage(double x, double y, TGoPos& pos) const;
  //Device pixels per image pixel; takes effect at the next Layout.
  void SetDevicePixelRatio(double ratio);
  //The text cell height (ascent + descent) every board text is drawn with.
  int TextHeight() const { return FFonts.CellHeight(); }
  //The band around the bitmap that holds the coordinates, in device pixels; 0 when they are off.
  int CoordinateBand() const { return ShowCoordinates ? CoordinateBandFor(CellSize) : 0; }
  //The band's width for a cell size.
  static int CoordinateBandFor(int cellSize) { return cellSize * 3 / 4; }
  //A column's letter as players read it: A to Z without I, then numbers.
  static QString ColumnName(int col);

  // ---- Drawing ----
  //Draw the whole board with the next-move hints and copy it onto the canvas.
  void Redraw();
  //The same with the answer hints of a problem in place of the next-move hints.
  void RedrawRemind();
  //Switch between the picture board and the plain board; redraws when it changes.
  void SetImageBoard(bool value);

  // ---- Commands on a point; none redraws or sounds: the caller decides both ----
  //The user's move at pos; answers whether the kernel took it.
  bool PlayAt(TGoPos pos);
  //Setup edit (tool 0 erase, 1 black, 2 white); answers whether the kernel changed something.
  bool EditStoneAt(TGoPos pos, int tool);
  //Mark edit (kind 1 label .. 5 triangle); answers whether the kernel changed something.
  bool EditMarkAt(TGoPos pos, int kind);
  //Follow the record's next move at pos when the point is empty; answers whether there was one.
  bool FollowMoveAt(TGoPos pos);
  //Both next-move hint switches at once. No redraw.
  void SetRemindNextMove(bool value);

  // ---- State (the owner reads and writes the first group directly) ----
  std::unique_ptr<TGoKernel> Kernel;
  std::uint8_t GosType = 0;  // 0 game record, 1 problem
  int BoardLeft = 0;         // bitmap position in the canvas, device pixels
  int BoardTop = 0;
  QImage* Canvas = nullptr;  // what the widget shows; not owned
  QBrush CanvasBrush{Qt::white};
  QImage Bitmap;  // the off-screen board
  QImage BlackFlat, WhiteFlat;    // stone picture composited over the board's key colour
  QImage BlackCell, WhiteCell;    // flat stone scaled to the cell; drawn as is on the plain board
  QImage BlackMask, WhiteMask;    // one bit a pixel: 1 where the scaled pixel is KeyColor
  QImage BlackImage, WhiteImage;  // scaled stone, black where the mask is 1
  QImage BoardBack, BlackStone, WhiteStone;  // the pictures as loaded
  bool GuessMode = false;
  bool ShowNumber = true;
  bool PartBoard = true;
  bool ImageBoard = true;
  bool ShowCoordinates = false;  // letters and numbers in a band around the board; Layout applies it
  QColor BackColor{255, 255, 255};
  QColor KeyColor;
  bool RemindMove = true;
  bool RemindBranch = true;
  double DevicePixelRatio = 1.0;
  //Called after every drawing of the board, so that whatever shows the canvas repaints.
  std::function<void()> OnPainted;

private:
  // The position, then either the answer hints or (game records) the next-move hints.
  void Draw(bool answerHints);
  // Pictures and the stones prepared for the cell size.
  void InitBoardBitmap();
  void InitStoneBitmaps();
  void UpdateBoardBrush();
  void ScaleStones();
  void FlattenStone(QImage& flat, const QImage& stone) const;
  void StretchStone(QImage& cell, const QImage& flat) const;
  void MaskStone(const QImage& cell, QImage& mask, QImage& image, int colourIndex);

  // Drawing, in the order Redraw calls it.
  void DrawGrid();
  void DrawStar(int col, int row);
  //Grid line width in device pixels: one, or the device pixel ratio rounded on dense screens.
  int LineWidth() const;
  void DrawStones();
  void DrawStone(int x, int y, std::uint8_t colour);
  void DrawMoveNumber(int x, int y, std::int32_t number, std::uint8_t colour);
  void DrawLastMove();
  void DrawMarks();
  void ClearPoint(int x, int y);
  void DrawCenterText(int x, int y, const QString& text, QColor colour);
  void DrawHintSquare(int x, int y, QColor colour);
  void DrawNextMoveHints();
  void DrawAnswerHints();
  void DrawAnswerHint(TGoPos pos, QColor colour);
  void PaintToCanvas();
  //Letters above and below the shown columns, numbers beside the shown rows, on the canvas.
  void DrawCoordinates(QPainter& p);
  void BeginDrawing();
  void EndDrawing();

  //Board pixels of a mouse position in image pixels, wrapped to 16 bits.
  void ImageToBoard(double x, double y, std::uint16_t& bx, std::uint16_t& by) const;

  //Fill FBackground with the background brush at the bitmap's size, tiling the texture row by
  //row in this thread.
  void PrepareBackground();
  //Give Bitmap and FBackground the size, taking the spare pair when it already has it.
  void ResizeBitmap(QSize size);
  //Give the stone images CellSize, taking the spare set when it was made for that size.
  void ResizeStones();
  //Exchange the stone images in use with the spare set.
  void SwapStones();

  // A run of stone pixels (mask 0) in one row of the cell.
  struct TStoneRun {
    int Row, First, Count;
  };

  QBrush FBoardBrush;  // tiled texture or solid BackColor, anchored at the bitmap's origin
  QImage FBackground;  // the bitmap filled with that brush, copied in at every redraw
  TBoardFonts FFonts;
  // Per stone colour (0 black, 1 white): where the mask is 0. Masking the board with AND and
  // then adding the image with XOR leaves the board where the mask is 1 and the image where it
  // is 0, so drawing a stone copies these runs of the image.
  std::vector<TStoneRun> FStoneRuns[2];
  int FStonesCellSize = 0;  // the cell size the stone images were made for

  // The images of the size left last, kept because a window going back and forth between two
  // sizes (maximised and not, a splitter moved and undone) is the common case. Both sets are
  // dropped when the board's look changes.
  QImage FSpareBitmap, FSpareBackground;
  struct TStoneSet {
    int CellSize = -1;
    QImage Cell[2], Mask[2], Image[2];
    std::vector<TStoneRun> Runs[2];
  } FSpareStones;
  QPainter* FPainter = nullptr;  // open during a redraw, owned by it
};
