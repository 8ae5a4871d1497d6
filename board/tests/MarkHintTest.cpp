// Marks and labels, the erase square under them, next-move hints and answer hints.
#include "BoardTestUtil.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// The pixels of the square of side 2 * radius + 1 around a point's intersection.
QImage Patch(const TGoBoard& b, int col, int row, int radius) {
  // Copies from the board bitmap, so PointX and PointY are used without BoardLeft or BoardTop;
  // most calls pass d = CellSize / 3, the reach of a label's erase square.
  return b.Bitmap.copy(b.PointX(col) - radius, b.PointY(row) - radius, 2 * radius + 1, 2 * radius + 1);
}

// Pixels darker than mid-grey; with ink < 255 any pixel not white.
int CountDark(const QImage& image, int ink = 128) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < ink)
        ++n;
  return n;
}

}  // namespace

TEST(Marks, LabelOnAnEmptyPointErasesTheLinesInASquare) {
  TBoardFixture f("(;SZ[9]LB[ee:A])", 300, 300, false);
  const TGoBoard& b = *f.Board;
  // A 9-line board in 300 x 300 gets cells of 30, so d is 10: the pixel d away on each side is
  // cleared, and the line is back one pixel further out.
  const int x = b.PointX(4), y = b.PointY(4), d = b.CellSize / 3;
  ASSERT_EQ(d, 10);
  for (int s : {-1, 1}) {
    EXPECT_EQ(Rgb(b.Bitmap, x + s * d, y), kWhiteRgb);
    EXPECT_EQ(Rgb(b.Bitmap, x + s * (d + 1), y), kBlackRgb);
    EXPECT_EQ(Rgb(b.Bitmap, x, y + s * d), kWhiteRgb);
    EXPECT_EQ(Rgb(b.Bitmap, x, y + s * (d + 1)), kBlackRgb);
  }
  // With the lines cleared out to d, the dark pixels left in the square come from the label.
  EXPECT_GT(CountDark(Patch(b, 4, 4, d)), 5) << "the label itself";
}

TEST(Marks, LabelOnAStoneErasesNothing) {
  TBoardFixture plain("(;SZ[9]AW[ee])", 300, 300);
  TBoardFixture label("(;SZ[9]AW[ee]LB[ee:A])", 300, 300);
  const TGoBoard& b = *label.Board;
  const int x = b.PointX(4), y = b.PointY(4), d = b.CellSize / 3;
  // Pixels at distance d on the lines and diagonals match the unlabelled stone, so nothing was
  // cleared; the patch as a whole still differs, which is the text.
  for (auto [dx, dy] : {std::pair{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, d}})
    EXPECT_EQ(Rgb(b.Bitmap, x + dx, y + dy), Rgb(plain.Board->Bitmap, x + dx, y + dy)) << dx << "," << dy;
  EXPECT_NE(Patch(b, 4, 4, d), Patch(*plain.Board, 4, 4, d));
}

TEST(Marks, EveryKindDrawsOnEmptyPointsAndStones) {
  // Cross, circle, square and triangle, on empty points (black ink) and on black stones (white ink).
  TBoardFixture empty("(;SZ[9]AB[ag][cg][eg][gg])", 300, 300, false);
  // Row 0 holds the four marks on empty points, row 6 the same marks on the black stones, column
  // by column.
  TBoardFixture marked("(;SZ[9]AB[ag][cg][eg][gg]MA[aa][ag]CR[ca][cg]SQ[ea][eg]TR[ga][gg])", 300, 300, false);
  const int d = marked.Board->CellSize / 3;
  for (int col : {0, 2, 4, 6}) {
    SCOPED_TRACE(col);
    EXPECT_NE(Patch(*marked.Board, col, 0, d), Patch(*empty.Board, col, 0, d));
    // Ink 255 counts every pixel short of pure white, so faint edges of the mark count too.
    EXPECT_GT(CountDark(Patch(*marked.Board, col, 0, d - 1), 255), 6) << "ink on the empty point";
    const QImage onStone = Patch(*marked.Board, col, 6, d);
    // White ink on a black stone replaces dark pixels, so the marked patch has fewer dark pixels
    // than the bare stone.
    EXPECT_LT(CountDark(onStone), CountDark(Patch(*empty.Board, col, 6, d))) << "white ink on the stone";
  }
}

TEST(Marks, LabelTextsAreDecodedAsTheRecordDeclares) {
  // "甲" in GBK bytes without CA, and in UTF-8 with CA[UTF-8], draw the same.
  TBoardFixture gbk("(;SZ[9]LB[ee:\xBC\xD7])", 300, 300, false);
  TBoardFixture utf8("(;SZ[9]CA[UTF-8]LB[ee:\xE7\x94\xB2])", 300, 300, false);
  TBoardFixture other("(;SZ[9]CA[UTF-8]LB[ee:\xE4\xB9\x99])", 300, 300, false);  // "乙"
  const int d = gbk.Board->CellSize / 3;
  EXPECT_EQ(Patch(*gbk.Board, 4, 4, d), Patch(*utf8.Board, 4, 4, d));
  EXPECT_NE(Patch(*utf8.Board, 4, 4, d), Patch(*other.Board, 4, 4, d));
  // RecordText decodes raw record bytes by the kernel's charset; without CA the bytes above give
  // the same string as the UTF-8 record.
  EXPECT_EQ(RecordText(*gbk.Board->Kernel, "\xBC\xD7"), QString::fromUtf8("\xE7\x94\xB2"));
}

TEST(Text, FacesAndCellHeights) {
  // The CJK face must be the real one, or labels and mark glyphs would fall back or draw boxes.
  TBoardFonts fonts;
  fonts.SetCellHeight(16);
  // QFontInfo reports the family actually resolved, so a missing face shows up here as another
  // name.
  EXPECT_EQ(QFontInfo(fonts.LabelFont()).family(), QString::fromLatin1(kLabelFace));
  EXPECT_EQ(QFontInfo(fonts.NumberFont()).family(), QString::fromLatin1(kNumberFace));
  EXPECT_TRUE(QFontInfo(fonts.LabelFont()).bold());
  for (char32_t ch : {U'甲', U'乙', U'×', U'○', U'■', U'▲', U'A'})
    EXPECT_TRUE(fonts.LabelMetrics().inFontUcs4(ch)) << static_cast<unsigned>(ch);
  for (char32_t ch = U'0'; ch <= U'9'; ++ch)
    EXPECT_TRUE(fonts.NumberMetrics().inFontUcs4(ch));

  for (int height : {4, 11, 16, 27, 55}) {
    SCOPED_TRACE(height);
    // For each height, both fonts must be the largest pixel size whose ascent plus descent fits,
    // so one pixel more must overflow.
    fonts.SetCellHeight(height);
    for (const QFont& font : {fonts.LabelFont(), fonts.NumberFont()}) {
      const QFontMetrics m(font);
      EXPECT_LE(m.ascent() + m.descent(), height);
      QFont larger(font);
      larger.setPixelSize(font.pixelSize() + 1);
      const QFontMetrics n(larger);
      EXPECT_GT(n.ascent() + n.descent(), height) << "the largest size that fits";
    }
  }
}

TEST(Hints, NextMoveSquare) {
  TBoardFixture f("(;SZ[9];B[ee])", 300, 300, false);
  const TGoBoard& b = *f.Board;
  // Cells of 30 give d = 30 / 6 + 1 = 6, so the hint is a solid blue 13 x 13 square of 169 pixels
  // centred on the intersection.
  const int x = b.PointX(4), y = b.PointY(4), d = b.CellSize / 6 + 1;
  ASSERT_EQ(d, 6);
  EXPECT_EQ(CountAround(b.Bitmap, x, y, d, kBlueRgb), (2 * d + 1) * (2 * d + 1));
  // Widening the window to d + 1 adds no blue: the square stops exactly at d.
  EXPECT_EQ(CountAround(b.Bitmap, x, y, d + 1, kBlueRgb), (2 * d + 1) * (2 * d + 1));
  EXPECT_EQ(Rgb(b.Bitmap, x - b.CellSize / 3, y), kWhiteRgb) << "lines erased around it";
}

TEST(Hints, NextMoveHintsOnlyWhenAGameRecordIsReplayed) {
  struct Row {
    const char* name;
    void (*setup)(TGoBoard&);
    bool shown;
  };
  const Row rows[] = {
      {"game record", [](TGoBoard&) {}, true},
      {"problem", [](TGoBoard& b) { b.GosType = 1; }, false},
      {"guess mode", [](TGoBoard& b) { b.GuessMode = true; }, false},
      {"study", [](TGoBoard& b) { b.Kernel->SetStudy(true); }, false},
      {"hints off", [](TGoBoard& b) { b.SetRemindNextMove(false); }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A single next move and two branches; ee is a next move in both, so whether a hint shows
    // there depends on the setup.
    for (std::string_view sgf : {"(;SZ[9];B[ee])", "(;SZ[9](;B[ee])(;B[cc]))"}) {
      TBoardFixture f(sgf, 300, 300, false);
      // The fixture has already drawn, so the setup only shows after this Redraw.
      r.setup(*f.Board);
      f.Board->Redraw();
      const int blue = CountAround(f.Board->Bitmap, f.Board->PointX(4), f.Board->PointY(4), 10, kBlueRgb);
      EXPECT_EQ(blue > 0, r.shown) << sgf;
    }
  }
}

TEST(Hints, VariationLettersInOrderAndPassesTakeNone) {
  // The second branch of first is a pass and takes no letter, so the letters after it move up one.
  TBoardFixture first("(;SZ[9](;B[cc])(;B[])(;B[gc])(;B[eg]))", 300, 300, false);
  TBoardFixture second("(;SZ[9](;B[eg])(;B[cc])(;B[gc]))", 300, 300, false);
  const int d = first.Board->CellSize / 3;
  auto patch = [d](const TBoardFixture& f, std::string_view p) {
    return Patch(*f.Board, PosCol(At(p)), PosRow(At(p)), d);
  };
  // first: A at cc, B at gc, C at eg; second: A at eg, B at cc, C at gc.
  EXPECT_EQ(patch(first, "cc"), patch(second, "eg"));
  EXPECT_EQ(patch(first, "gc"), patch(second, "cc"));
  EXPECT_EQ(patch(first, "eg"), patch(second, "gc"));
  EXPECT_NE(patch(first, "cc"), patch(first, "gc"));
  EXPECT_NE(patch(first, "gc"), patch(first, "eg"));
  EXPECT_GT(CountAround(first.Board->Bitmap, first.Board->PointX(2), first.Board->PointY(2), d, kBlueRgb) +
                CountAround(first.Board->Bitmap, first.Board->PointX(2), first.Board->PointY(2), d, 0x0000FE),
            0)
      << "letters are blue";
}

TEST(Hints, AnswerHintsLimeTowardAKeyEndingRedElsewhere) {
  struct Row {
    const char* name;
    std::string_view sgf;
    std::vector<std::pair<std::string_view, unsigned>> squares;
  };
  // In variations the branch through cc reaches a KEY node, so cc is lime and ee red; with no KEY
  // anywhere the next move is red; in marking, cc already stands on the root, so only dd and ee
  // are shown.
  const Row rows[] = {
      {"variations", "(;SZ[9]AB[dc](;B[cc];W[cd];B[ce]KEY[1])(;B[ee];W[cc]))", {{"cc", kLimeRgb}, {"ee", kRedRgb}}},
      {"single line", "(;SZ[9];B[cc];W[dd]KEY[1])", {{"cc", kLimeRgb}}},
      {"no key at all", "(;SZ[9];B[cc];W[dd])", {{"cc", kRedRgb}}},
      // A point-marking problem with one of three answer points already found on the root.
      {"marking", "(;SZ[9]MTP[1]AB[cc];AB[cc][dd][ee])", {{"cc", 0}, {"dd", kLimeRgb}, {"ee", kLimeRgb}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TBoardFixture f(r.sgf, 300, 300, false);
    f.Board->GosType = 1;
    f.Board->RedrawRemind();
    const TGoBoard& b = *f.Board;
    const int d = b.CellSize / 6 + 1;
    for (auto [point, rgb] : r.squares) {
      SCOPED_TRACE(std::string(point));
      const int x = b.PointX(PosCol(At(point))), y = b.PointY(PosRow(At(point)));
      // Counted one pixel wider than the square, so a colour must fill exactly (2d + 1) squared
      // pixels and the other colour none.
      const int lime = CountAround(b.Bitmap, x, y, d + 1, kLimeRgb);
      const int red = CountAround(b.Bitmap, x, y, d + 1, kRedRgb);
      EXPECT_EQ(lime, rgb == kLimeRgb ? (2 * d + 1) * (2 * d + 1) : 0);
      EXPECT_EQ(red, rgb == kRedRgb ? (2 * d + 1) * (2 * d + 1) : 0);
    }
    // The next Redraw takes the hints away again.
    f.Board->Redraw();
    // Point (2, 2) is cc; after a plain Redraw its lime square is gone.
    EXPECT_EQ(CountAround(b.Bitmap, b.PointX(2), b.PointY(2), d, kLimeRgb), 0);
  }
}
