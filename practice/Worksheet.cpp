// Worksheets: the problems at their start, then the answer key, laid out on A4 pages and drawn
// with vector shapes (lines, circles, text) so that they print crisply at any resolution.
#include "Worksheet.h"

#include "BoardFonts.h"
#include "BoardGeometry.h"
#include "RecordText.h"
#include "StatusLine.h"
#include "TextDecoder.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDpi = 300;
constexpr double kMm = kDpi / 25.4;  // device units per millimetre
/* A Ming (Song-style) face in TrueType for every text of the page. The board's Noto CJK face
   shares one glyph between an ideograph and its radical (白 and ⽩), and the PDF's text map then
   names the radical: the sheet's 白先 and 黑先 could be neither found nor copied. */
const QString kTextFace = QStringLiteral("AR PL UMing CN");

struct TGrid {
  int Columns, Rows;
};

TGrid GridFor(int perPage) {
  switch (perPage) {
    case 4: return {2, 2};
    case 9: return {3, 3};
    case 12: return {3, 4};
    default: return {2, 3};
  }
}

// A position as a diagram shows it.
struct TPicture {
  std::uint8_t Colour[kMaxSize][kMaxSize] = {};
  std::uint8_t Mark[kMaxSize][kMaxSize] = {};
  int Number[kMaxSize][kMaxSize] = {};
  QString Label[kMaxSize][kMaxSize];
};

// One problem ready to draw: its start, its answer key and the part of the board both show.
struct TDiagram {
  QString Name, Task;
  int Size = 19;
  TGoPos From = 0, To = 0;
  TPicture Start, Key;
  QString KeyNote;  // moves the key's picture cannot show, or why it has no line
};

void Capture(const TGoKernel& k, TPicture& picture) {
  for (int col = 0; col < k.Size; ++col)
    for (int row = 0; row < k.Size; ++row) {
      const TGoCell cell = k.GetCell(col, row);
      picture.Colour[col][row] = cell.Colour;
      picture.Mark[col][row] = cell.Mark;
      if (cell.Mark == kMarkLabel)
        picture.Label[col][row] = RecordText(k, k.GetLabel(col, row));
    }
}

std::vector<TGoNode*> Children(TGoNode* node) {
  std::vector<TGoNode*> children;
  if (IsNode(node->Next))
    children.push_back(node->Next);
  else
    for (TGoNode* b = node->Next; b != nullptr; b = b->Next)
      children.push_back(FirstChildNode(b));
  return children;
}

// The most moves from child down to a correct end below it; -1 when there is none.
int LongestCorrect(TGoNode* child) {
  int best = -1;
  ForEachElement(child, [&best, child](TGoNode* e) {
    if (e->Kind != kNode || e->Next != nullptr || FindProp(e, {"KEY"}) == nullptr)
      return;
    int moves = 0;
    for (TGoNode* n = e; n != child; n = PrevNode(n))
      ++moves;
    best = std::max(best, moves);
  });
  return best;
}

/* The answer key's line: the solver's first move that leads to a correct end, and for the
   defender the reply whose correct line is longest (the first of equals), since the longest
   resistance is the one a pupil must see through; then again, down to a correct end. */
std::vector<TGoNode*> KeyLine(const TGoKernel& k, TGoNode* start) {
  std::vector<TGoNode*> line;
  const std::uint8_t solver = k.FirstPlayer();
  for (TGoNode* node = start;;) {
    TGoNode* choice = nullptr;
    int longest = -1;
    for (TGoNode* child : Children(node)) {
      const int moves = LongestCorrect(child);
      if (moves < 0)
        continue;
      if (MoveColour(child) == solver) {
        choice = child;
        break;
      }
      if (moves > longest) {
        longest = moves;
        choice = child;
      }
    }
    if (choice == nullptr)
      return line;
    line.push_back(choice);
    node = choice;
  }
}

TDiagram Prepare(const TSheetProblem& problem) {
  TGoKernel k;
  TMemoryStream stream(problem.Sgf);
  k.LoadFromStream(stream);
  TDiagram d;
  d.Name = problem.Name;
  TGoNode* start = k.OpenProblem();
  d.Task = ProblemTask(k, start);
  d.Size = k.Size;
  if (k.Size > 9) {
    k.GetUsedArea(d.From, d.To);
  } else {
    d.From = MakePos(0, 0);
    d.To = MakePos(k.Size - 1, k.Size - 1);
  }
  k.RebuildPosition(start);
  Capture(k, d.Start);

  if (FindProp(k.Root, {"MTP"}) != nullptr) {
    // A point-marking problem: the key shows the answer node's points.
    TGoNode* answer = nullptr;
    AnswerProp(k.Root, &answer);
    k.RebuildPosition(answer != nullptr ? answer : start);
    Capture(k, d.Key);
    return d;
  }
  const std::vector<TGoNode*> line = KeyLine(k, start);
  if (line.empty())
    d.KeyNote = QStringLiteral("无正解");
  k.RebuildPosition(line.empty() ? start : line.back());
  Capture(k, d.Key);
  // Each move's number stands on its stone; a stone captured, or a point played again, is told
  // below the diagram.
  struct TMove {
    TGoPos Pos;
    std::uint8_t Colour;
  };
  std::vector<TMove> moves;
  for (TGoNode* n : line)
    if (const TGoPos pos = MovePos(n); k.OnBoard(pos))
      moves.push_back({pos, MoveColour(n)});
  for (std::size_t i = 0; i < moves.size(); ++i)
    d.Key.Number[PosCol(moves[i].Pos)][PosRow(moves[i].Pos)] = static_cast<int>(i + 1);
  QStringList notes;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int col = PosCol(moves[i].Pos), row = PosRow(moves[i].Pos);
    const int shown = d.Key.Number[col][row];
    const std::uint8_t now = d.Key.Colour[col][row];
    if (shown == static_cast<int>(i + 1) && now == moves[i].Colour)
      continue;
    if (shown != static_cast<int>(i + 1) && now == moves[static_cast<std::size_t>(shown - 1)].Colour)
      notes << QStringLiteral("%1 在 %2 位").arg(i + 1).arg(shown);
    else
      notes << QStringLiteral("%1 被提").arg(i + 1);
  }
  for (int col = 0; col < k.Size; ++col)
    for (int row = 0; row < k.Size; ++row) {
      int& n = d.Key.Number[col][row];
      if (n > 0 && (d.Key.Colour[col][row] != moves[static_cast<std::size_t>(n - 1)].Colour))
        n = 0;  // the stone that stands there now is not the numbered one
    }
  if (!notes.isEmpty())
    d.KeyNote = notes.join(QStringLiteral("，"));
  return d;
}

QFont TextFont(double points, bool bold = false) {
  QFont font(kTextFace);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

/* A diagram as the board shows it, in vector shapes: every shown point gets one cell; lines
   of a partial view run half a cell on toward the open side, and the board's edges are drawn
   thicker. */
void DrawPicture(QPainter& p, const QRectF& box, const TDiagram& d, const TPicture& picture) {
  const int c0 = PosCol(d.From), r0 = PosRow(d.From), c1 = PosCol(d.To), r1 = PosRow(d.To);
  const int columns = c1 - c0 + 1, rows = r1 - r0 + 1;
  const double c = std::min(box.width() / columns, box.height() / rows);
  const double left = box.center().x() - (columns - 1) * c / 2;
  const double top = box.center().y() - (rows - 1) * c / 2;
  auto x = [&](int col) { return left + (col - c0) * c; };
  auto y = [&](int row) { return top + (row - r0) * c; };
  const double thin = std::max(c * 0.035, 1.5);
  const double thick = thin * 2.5;
  const int last = d.Size - 1;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  const double yFrom = r0 == 0 ? y(0) : y(r0) - c / 2, yTo = r1 == last ? y(last) : y(r1) + c / 2;
  const double xFrom = c0 == 0 ? x(0) : x(c0) - c / 2, xTo = c1 == last ? x(last) : x(c1) + c / 2;
  for (int col = c0; col <= c1; ++col) {
    p.setPen(QPen(Qt::black, col == 0 || col == last ? thick : thin, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(x(col), yFrom), QPointF(x(col), yTo));
  }
  for (int row = r0; row <= r1; ++row) {
    p.setPen(QPen(Qt::black, row == 0 || row == last ? thick : thin, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(xFrom, y(row)), QPointF(xTo, y(row)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (const TGoPos star : StarPoints(d.Size))
    if (PosCol(star) >= c0 && PosCol(star) <= c1 && PosRow(star) >= r0 && PosRow(star) <= r1)
      p.drawEllipse(QPointF(x(PosCol(star)), y(PosRow(star))), c * 0.09, c * 0.09);

  QFont numberFont(QString::fromLatin1(kNumberFace));
  numberFont.setBold(true);
  QFont labelFont(kTextFace);
  labelFont.setBold(true);
  labelFont.setPixelSize(std::max(1, static_cast<int>(c * 0.55)));
  const double radius = c * 0.48;
  for (int col = c0; col <= c1; ++col)
    for (int row = r0; row <= r1; ++row) {
      const QPointF at(x(col), y(row));
      const std::uint8_t colour = picture.Colour[col][row];
      const QColor ink = colour == kBlack ? Qt::white : Qt::black;
      if (colour == kBlack) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(at, radius, radius);
      } else if (colour == kWhite) {
        p.setPen(QPen(Qt::black, thin * 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(at, radius - thin * 0.6, radius - thin * 0.6);
      }
      const QRectF cell(at.x() - c / 2, at.y() - c / 2, c, c);
      if (const int n = picture.Number[col][row]; n > 0 && colour != kEmpty) {
        const QString text = QString::number(n);
        numberFont.setPixelSize(std::max(1, static_cast<int>(c * (text.size() <= 2 ? 0.52 : 0.4))));
        p.setFont(numberFont);
        p.setPen(ink);
        p.drawText(cell, Qt::AlignCenter, text);
        continue;
      }
      const std::uint8_t mark = picture.Mark[col][row];
      if (mark == kMarkNone)
        continue;
      if (colour == kEmpty) {
        // The mark stands on white paper, not on the crossing lines.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at.x() - c * 0.3, at.y() - c * 0.3, c * 0.6, c * 0.6));
      }
      const double m = c * 0.22;
      p.setPen(QPen(ink, thin * 1.5));
      p.setBrush(Qt::NoBrush);
      switch (mark) {
        case kMarkLabel:
          p.setFont(labelFont);
          p.setPen(ink);
          p.drawText(cell, Qt::AlignCenter, picture.Label[col][row]);
          break;
        case kMarkCross:
          p.drawLine(at + QPointF(-m, -m), at + QPointF(m, m));
          p.drawLine(at + QPointF(-m, m), at + QPointF(m, -m));
          break;
        case kMarkCircle:
          p.drawEllipse(at, m, m);
          break;
        case kMarkSquare:
          p.drawRect(QRectF(at.x() - m, at.y() - m, 2 * m, 2 * m));
          break;
        case kMarkTriangle: {
          const QPointF corners[] = {at + QPointF(0, -m * 1.2), at + QPointF(m * 1.1, m * 0.7),
                                     at + QPointF(-m * 1.1, m * 0.7)};
          p.drawPolygon(corners, 3);
          break;
        }
        default:
          break;
      }
    }
  p.restore();
}

void DrawPageFrame(QPainter& p, const QRectF& page, const QString& title, bool key, int number, int pages) {
  p.setPen(Qt::black);
  p.setFont(TextFont(15, true));
  const QRectF head(page.left(), page.top(), page.width(), 10 * kMm);
  p.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, key ? title + QStringLiteral("　答案") : title);
  if (!key) {
    p.setFont(TextFont(12));
    p.drawText(head, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("姓名：________________"));
  }
  p.setPen(QPen(Qt::black, 0.3 * kMm));
  p.drawLine(QPointF(page.left(), head.bottom()), QPointF(page.right(), head.bottom()));
  p.setFont(TextFont(10));
  p.drawText(QRectF(page.left(), page.bottom() - 7 * kMm, page.width(), 7 * kMm), Qt::AlignCenter,
             QStringLiteral("第 %1 页 / 共 %2 页").arg(number).arg(pages));
}

// One problem's place: its number, name and task above the diagram, a note below it.
void DrawCell(QPainter& p, const QRectF& cell, int index, const TDiagram& d, bool key) {
  const double caption = 7 * kMm;
  const double pad = 2.5 * kMm;
  QFont font = TextFont(10.5);
  p.setFont(font);
  p.setPen(Qt::black);
  const QRectF line(cell.left() + pad, cell.top() + pad, cell.width() - 2 * pad, caption);
  const QString name = QStringLiteral("%1. %2").arg(index + 1).arg(d.Name);
  const QFontMetricsF metrics(font, p.device());
  const QString task = QStringLiteral("　") + d.Task;
  const double room = line.width() - metrics.horizontalAdvance(task);
  p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(name, Qt::ElideRight, std::max(0.0, room)) + task);
  const bool note = key && !d.KeyNote.isEmpty();
  QRectF board(cell.left() + pad, line.bottom() + pad, cell.width() - 2 * pad,
               cell.bottom() - line.bottom() - 2 * pad - (note ? caption : 0));
  DrawPicture(p, board, d, key ? d.Key : d.Start);
  if (note) {
    p.setFont(TextFont(9));
    p.setPen(Qt::black);
    p.drawText(QRectF(line.left(), board.bottom(), line.width(), caption), Qt::AlignCenter,
               metrics.elidedText(d.KeyNote, Qt::ElideRight, line.width()));
  }
}

}  // namespace

bool SheetPerPageAllowed(int perPage) {
  return perPage == 4 || perPage == 6 || perPage == 9 || perPage == 12;
}

int SheetPages(int count, int perPage) {
  return std::max(1, (count + perPage - 1) / perPage);
}

std::vector<TSheetProblem> ListProblems(const std::vector<const TGosItem*>& records) {
  std::vector<TSheetProblem> problems;
  for (const TGosItem* e : records)
    if (e->Kind == kGosRecord && e->GosType == kGosProblem)
      problems.push_back({GbkText(e->Name), std::string(e->SgfText.Bytes())});
  return problems;
}

std::vector<TSheetProblem> ListProblems(const TGosItem* first) {
  std::vector<const TGosItem*> records;
  for (const TGosItem* e = first; e != nullptr; e = e->Next)
    records.push_back(e);
  return ListProblems(records);
}

bool WriteWorksheet(const QString& path, const std::vector<TSheetProblem>& problems, const TSheetOptions& options,
                    QString& error) {
  const int perPage = SheetPerPageAllowed(options.PerPage) ? options.PerPage : 6;
  std::vector<TDiagram> diagrams;
  diagrams.reserve(problems.size());
  for (const TSheetProblem& problem : problems)
    diagrams.push_back(Prepare(problem));

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12, 12, 12, 10), QPageLayout::Millimeter);
    writer.setTitle(options.Title);
    writer.setCreator(QStringLiteral("Tovik"));
    QPainter p(&writer);
    const QRectF page(0, 0, writer.width(), writer.height());
    const TGrid grid = GridFor(perPage);
    const int sheetPages = SheetPages(static_cast<int>(diagrams.size()), perPage);
    const QRectF area(page.left(), page.top() + 12 * kMm, page.width(), page.height() - 12 * kMm - 8 * kMm);
    const double w = area.width() / grid.Columns, h = area.height() / grid.Rows;
    for (int part = 0; part < 2; ++part) {
      for (int sheet = 0; sheet < sheetPages; ++sheet) {
        if (part > 0 || sheet > 0)
          writer.newPage();
        DrawPageFrame(p, page, options.Title, part == 1, part * sheetPages + sheet + 1, 2 * sheetPages);
        for (int i = 0; i < perPage; ++i) {
          const std::size_t index = static_cast<std::size_t>(sheet * perPage + i);
          if (index >= diagrams.size())
            break;
          const QRectF cell(area.left() + (i % grid.Columns) * w, area.top() + (i / grid.Columns) * h, w, h);
          DrawCell(p, cell, static_cast<int>(index), diagrams[index], part == 1);
        }
      }
    }
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}
