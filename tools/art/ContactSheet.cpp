/*
 * Draws every generated image onto one tall sheet and returns it as an opaque RGB image. TSheet
 * owns the canvas, its painter and a running row Y. Each section function draws from s.Y and then
 * advances it, so sections stack top to bottom in the order DrawContactSheet calls them. The
 * canvas starts at a fixed height and is cropped to the rows actually used once the painter has
 * ended.
 */
#include "ContactSheet.h"

#include "ArtKit.h"
#include "Icons.h"
#include "Pictures.h"

#include <QFont>
#include <QPainter>

#include <vector>

namespace {

// Sheet width, used for the canvas, the final crop and IconGrid's column width.
constexpr int kWidth = 1640;

// A stone as the board prepares it: composited over the key colour, scaled to the cell, and
// every pixel still exactly the key colour treated as outside the stone.
void PutStone(QImage& board, QPoint at, const QImage& stone, int cell, QRgb key)
{
  // Flattening over the key colour first means smooth scaling blends the stone's rim with the key
  // rather than with transparency. Afterwards only pixels that differ from the key are copied onto
  // the board.
  QImage flat(stone.size(), QImage::Format_RGB32);
  flat.fill(key);
  QPainter fp(&flat);
  fp.drawImage(0, 0, stone);
  fp.end();
  const QImage scaled = flat.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Writes a cell x cell block with its top-left at `at`, skipping any pixel that falls outside
  // the board.
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      if (scaled.pixel(x, y) != key && board.rect().contains(at.x() + x, at.y() + y))
        board.setPixel(at.x() + x, at.y() + y, scaled.pixel(x, y));
}

// A small board: the texture tiled (or white), grid lines, some stones at cell size c.
QImage BoardSample(int lines, int c, bool wood)
{
  // The board texture's top-left pixel serves as the key colour for the wood sample.
  const QImage back = DrawBoardBack();
  const QRgb key = back.pixel(0, 0);
  // The side is one cell larger than the grid, which leaves a border. For example, 7 lines at cell
  // 32 give a 256-pixel square.
  QImage board(c * (lines + 1), c * (lines + 1), QImage::Format_RGB32);
  QPainter p(&board);
  if (wood)
    p.fillRect(board.rect(), QBrush(back));
  else
    p.fillRect(board.rect(), Qt::white);
  p.setPen(Qt::black);
  for (int i = 0; i < lines; ++i) {
    // Line i sits at (i + 1) * c - 1, so with c = 32 and 7 lines the lines run from 31 to 223.
    const int at = (i + 1) * c - 1;
    p.drawLine(at, c - 1, at, lines * c - 1);
    p.drawLine(c - 1, at, lines * c - 1, at);
  }
  p.end();
  const QImage black = DrawBlackStone();
  const QImage white = DrawWhiteStone();
  // On the plain board the key is white, so white-stone pixels that are exactly white are not
  // copied; the board beneath them is white anyway.
  const QRgb flatKey = wood ? key : qRgb(255, 255, 255);
  // Each triple is grid column, grid row (both 0-based) and colour, with 1 for black and 2 for
  // white.
  const int stones[][3] = {{2, 2, 1}, {3, 2, 2}, {3, 3, 1}, {4, 3, 2}, {2, 4, 2}, {5, 5, 1}, {4, 5, 2}, {6, 2, 1}};
  for (const auto& s : stones) {
    // Skips stones beyond the last line.
    if (s[0] >= lines || s[1] >= lines)
      continue;
    // Subtracting c / 2 centres the cell on the intersection. For example, column 2 at c = 32
    // gives 3 * 32 - 1 - 16 = 79.
    PutStone(board, QPoint((s[0] + 1) * c - 1 - c / 2, (s[1] + 1) * c - 1 - c / 2),
             s[2] == 1 ? black : white, c, flatKey);
  }
  return board;
}

// Image is declared before P, so it is constructed first and P can open on it. Reordering these
// members would hand the painter an unbuilt image.
class TSheet {
public:
  TSheet() : Image(Blank()), P(&Image)
  {
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
  }

  void Title(const QString& text)
  {
    // A title takes 46 rows in all: 14 above it, its baseline at Y + 20, and 32 rows after that
    // point.
    Y += 14;
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(20);
    f.setBold(true);
    P.setFont(f);
    P.setPen(QColor(40, 40, 40));
    P.drawText(QPoint(16, Y + 20), text);
    Y += 32;
  }

  void Label(int x, int y, const QString& text, int size = 12)
  {
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(size);
    P.setFont(f);
    P.setPen(QColor(60, 60, 60));
    P.drawText(QPoint(x, y), text);
  }

  // Draws image magnified by factor (nearest neighbour: every pixel shows).
  void Put(int x, int y, const QImage& image, int factor = 1)
  {
    // Factor 1 draws unscaled. Any other factor scales width and height by that factor without
    // smoothing.
    if (factor == 1)
      P.drawImage(x, y, image);
    else
      P.drawImage(x, y, image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }

  QImage Image;
  QPainter P;
  // The next free row. Every section starts there and moves it down.
  int Y = 0;

private:
  static QImage Blank()
  {
    // The canvas is allocated 3000 rows tall. DrawContactSheet copies out only the rows up to Y +
    // 8.
    QImage image(kWidth, 3000, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 236, 236));
    return image;
  }
};

void BoardSection(TSheet& s)
{
  s.Title(QStringLiteral("Board: BoardBack tiled, stones by the mask rule (cell 32, 24, 18), plain board, pictures"));
  // Samples run left to right along one row. x moves across while top stays fixed.
  int x = 16;
  const int top = s.Y;
  for (const int c : {32, 24, 18}) {
    // Cell 32 uses 7 lines (256 px). Cells 24 and 18 use 9 lines, giving 240 px and 180 px.
    const QImage b = BoardSample(c == 32 ? 7 : 9, c, true);
    s.Put(x, top, b);
    s.Label(x, top + b.height() + 16, QString("cell %1").arg(c));
    x += b.width() + 16;
  }
  const QImage plain = BoardSample(7, 32, false);
  s.Put(x, top, plain);
  s.Label(x, top + plain.height() + 16, QStringLiteral("plain board, cell 32"));
  x += plain.width() + 16;

  // Full-size pictures over a 2 x 2 tile of the wood, to show the seams, and on white.
  const QImage back = DrawBoardBack();
  // A 256-pixel square filled with the texture brush, which tiles the texture from the origin.
  QImage wood(256, 256, QImage::Format_RGB32);
  QPainter wp(&wood);
  wp.fillRect(wood.rect(), QBrush(back));
  wp.drawImage(20, 20, DrawBlackStone());
  wp.drawImage(136, 20, DrawWhiteStone());
  wp.drawImage(64, 128, DrawSuccessPicture());
  wp.end();
  s.Put(x, top, wood);
  s.Label(x, top + 272, QStringLiteral("BoardBack 2×2, stones, Success_png"));
  x += 272;
  QImage wood2(256, 256, QImage::Format_RGB32);
  QPainter wp2(&wood2);
  wp2.fillRect(wood2.rect(), QBrush(back));
  // Whites out the top-right quadrant so the white and black stones drawn at x 142 appear on
  // white.
  wp2.fillRect(QRect(128, 0, 128, 128), Qt::white);
  wp2.drawImage(20, 128, DrawFailurePicture());
  wp2.drawImage(142, 14, DrawWhiteStone());
  wp2.drawImage(142, 140, DrawBlackStone());
  wp2.end();
  s.Put(x, top, wood2);
  s.Label(x, top + 272, QStringLiteral("Failure_png, stones on white"));
  // The row height is fixed at 300, enough for the 256-pixel samples and their labels at 272.
  s.Y = top + 300;
}

void IconStrip(TSheet& s, int scale)
{
  // The tool bar as the window lays it out: flat buttons, separators after these images.
  const std::vector<int> order{12, 3, 5, 4, 13, 14, 15, 16, 17, 18, 19, 20, 21, 6, 7, 8, 9, 10, 11, 22, 24, 23, 26, 27, 0, 1, 2};
  const std::vector<int> separatorAfter{12, 3, 5, 4, 21, 11, 23, 27};
  const auto& icons = ToolBarIcons();
  int x = 16;
  // Each button is 23 * scale wide, and its icon is inset by 3 * scale horizontally and 5 * scale
  // vertically.
  const int button = 23 * scale;
  // The background covers 27 buttons, eight 8 * scale separator gaps and a 16-pixel margin. These
  // counts match the sizes of the order and separatorAfter lists.
  s.P.fillRect(QRect(8, s.Y, 27 * button + 8 * 8 * scale + 16, 26 * scale), QColor(240, 240, 240));
  for (const int i : order) {
    s.Put(x + 3 * scale, s.Y + 5 * scale, RenderIcon(icons[i], scale));
    x += button;
    // When the image just placed is in separatorAfter, this draws a bar one scale unit wide and
    // adds an 8 * scale gap.
    for (const int k : separatorAfter)
      if (k == i) {
        s.P.fillRect(QRect(x + 3 * scale, s.Y + 3 * scale, scale, 20 * scale), QColor(190, 190, 190));
        x += 8 * scale;
      }
  }
  s.Y += 26 * scale + 10;
}

void IconGrid(TSheet& s, const std::vector<TIconSpec>& icons, int columns, bool numbered)
{
  // With 7 columns each cell is (1640 - 32) / 7 = 229 pixels wide.
  const int cellW = (kWidth - 32) / columns;
  for (size_t i = 0; i < icons.size(); ++i) {
    const int col = static_cast<int>(i) % columns;
    const int x = 16 + col * cellW;
    const int y = s.Y;
    const QImage one = RenderIcon(icons[i], 1);
    const QImage two = RenderIcon(icons[i], 2);
    // The white backing covers the two magnified copies: 16 px at x4 and 32 px at x2, each 64
    // pixels, with an 8-pixel gap between them.
    s.P.fillRect(QRect(x, y, 64 + 8 + 64, 64), Qt::white);
    s.Put(x, y, one, 4);
    s.Put(x + 72, y, two, 2);
    s.Put(x + 144, y + 4, one);
    s.Put(x + 144, y + 26, two);
    s.Label(x, y + 78, numbered ? QString("%1 %2").arg(i).arg(icons[i].Name) : icons[i].Name);
    s.Label(x, y + 94, icons[i].Hint);
    // Y advances after the last column and after the final icon, so a partly filled last row still
    // gets its 112 rows. For example, 28 icons in 7 columns advance Y by 448.
    if (col == columns - 1 || i + 1 == icons.size())
      s.Y += 112;
  }
}

void CursorSection(TSheet& s)
{
  s.Title(QStringLiteral("Cursors 1..9 over wood, a black stone and a white stone (red dot: hot spot; ×3 and @2x)"));
  const QImage back = DrawBoardBack();
  const auto& cursors = BoardCursors();
  int x = 16;
  for (size_t i = 0; i < cursors.size(); ++i) {
    const QImage cur = RenderCursor(cursors[i], 1);
    // The scene places the hot spot at (18, 20) over bare wood, then at (52, 20) and (86, 20), the
    // centres of the 32-pixel black and white stones drawn at x 36 and x 70.
    QImage scene(104, 40, QImage::Format_RGB32);
    QPainter sp(&scene);
    sp.fillRect(scene.rect(), QBrush(back));
    sp.setRenderHint(QPainter::SmoothPixmapTransform);
    sp.drawImage(QRect(36, 4, 32, 32), DrawBlackStone());
    sp.drawImage(QRect(70, 4, 32, 32), DrawWhiteStone());
    for (const int cx : {18, 52, 86})
      sp.drawImage(cx - cursors[i].HotSpot.x(), 20 - cursors[i].HotSpot.y(), cur);
    sp.end();
    s.Put(x, s.Y, scene);
    // Scales the cursor to 96 x 96 without smoothing, which is x3 for a 32-pixel cursor.
    QImage big = cur.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage framed(96, 96, QImage::Format_ARGB32);
    framed.fill(QColor(200, 200, 200));
    QPainter fp(&framed);
    fp.drawImage(0, 0, big);
    // Marks the hot spot as a 3 x 3 red square, the size of one magnified pixel.
    fp.fillRect(QRect(cursors[i].HotSpot * 3, QSize(3, 3)), Qt::red);
    fp.end();
    s.Put(x, s.Y + 48, framed);
    s.Put(x + 100, s.Y + 48, RenderCursor(cursors[i], 2));
    s.Label(x, s.Y + 164, QString("%1 %2").arg(i + 1).arg(cursors[i].Name));
    s.Label(x, s.Y + 180, cursors[i].Means);
    // Each cursor column is 176 pixels wide, so nine columns end at 1600.
    x += 176;
  }
  s.Y += 194;
}

void AppIconSection(TSheet& s)
{
  s.Title(QStringLiteral("Application icon"));
  int x = 16;
  // Each icon is followed by a 24-pixel gap. The row height comes from the largest size, 256.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    s.Put(x, s.Y, DrawAppIcon(size));
    s.Label(x, s.Y + size + 16, QString::number(size));
    x += size + 24;
  }
  s.Y += 256 + 24;
}

} // namespace

QImage DrawContactSheet()
{
  TSheet s;
  s.Title(QStringLiteral("Tovik — generated art (tools/art: tovik-art)"));
  BoardSection(s);
  s.Title(QStringLiteral("Tool bar at 16 px and 32 px, in button order"));
  IconStrip(s, 1);
  IconStrip(s, 2);
  s.Title(QStringLiteral("Tool-bar image list 0..27: 16 px ×4, 32 px ×2, 16 px, 32 px"));
  IconGrid(s, ToolBarIcons(), 7, true);
  s.Title(QStringLiteral("Folder tree and record list"));
  IconGrid(s, TreeIcons(), 7, false);
  CursorSection(s);
  AppIconSection(s);
  // The painter must end before the image is copied.
  s.P.end();
  // Crops to the used height plus an 8-row margin and drops alpha.
  return s.Image.copy(0, 0, kWidth, s.Y + 8).convertToFormat(QImage::Format_RGB32);
}
