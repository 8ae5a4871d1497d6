// The board's symmetries and the colour swap applied to a record tree, and the colour words of
// its comments.
#include "GoTransform.h"

#include "GoKernel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// ---- Colour words ----

// A character of the colour-word tables in both encodings the records use.
struct TWideChar {
  std::string_view Utf8;
  std::string_view Gb;
};

constexpr TWideChar kBlackChar{"黑", "\xBA\xDA"};
constexpr TWideChar kWhiteChar{"白", "\xB0\xD7"};

/* A 黑 or 白 is swapped only where Go problems use it as a colour: before a move number
   ("黑1", "白２", "黑一"), before a word of play ("黑先", "白棋", "黑活", "白死", "黑劫", "白被吃"),
   and after a capture ("吃黑", "杀白", "提白"). Elsewhere the character is ordinary text, so
   "黑白" (the pair, or a name), "白白" (in vain), "明白", "空白", "李白" and the like stay as they
   are, even where a word of play follows them. */
constexpr TWideChar kPlayAfter[] = {
    {"先", "\xCF\xC8"}, {"后", "\xBA\xF3"}, {"棋", "\xC6\xE5"}, {"子", "\xD7\xD3"}, {"方", "\xB7\xBD"},
    {"活", "\xBB\xEE"}, {"死", "\xCB\xC0"}, {"杀", "\xC9\xB1"}, {"劫", "\xBD\xD9"}, {"胜", "\xCA\xA4"},
    {"负", "\xB8\xBA"}, {"败", "\xB0\xDC"}, {"走", "\xD7\xDF"}, {"下", "\xCF\xC2"}, {"提", "\xCC\xE1"},
    {"吃", "\xB3\xD4"}, {"净", "\xBE\xBB"}, {"被", "\xB1\xBB"}, {"一", "\xD2\xBB"}, {"二", "\xB6\xFE"},
    {"三", "\xC8\xFD"}, {"四", "\xCB\xC4"}, {"五", "\xCE\xE5"}, {"六", "\xC1\xF9"}, {"七", "\xC6\xDF"},
    {"八", "\xB0\xCB"}, {"九", "\xBE\xC5"}, {"十", "\xCA\xAE"}};
constexpr TWideChar kCaptureBefore[] = {{"吃", "\xB3\xD4"}, {"杀", "\xC9\xB1"}, {"提", "\xCC\xE1"}};
constexpr TWideChar kWordBefore[] = {
    {"明", "\xC3\xF7"}, {"空", "\xBF\xD5"}, {"坦", "\xCC\xB9"}, {"表", "\xB1\xED"}, {"独", "\xB6\xC0"},
    {"旁", "\xC5\xD4"}, {"告", "\xB8\xE6"}, {"洁", "\xBD\xE0"}, {"雪", "\xD1\xA9"}, {"苍", "\xB2\xD4"},
    {"清", "\xC7\xE5"}, {"乌", "\xCE\xDA"}, {"漆", "\xC6\xE1"}, {"李", "\xC0\xEE"}, {"蛋", "\xB5\xB0"}};

// The byte length of the character at text[i]; a broken sequence counts one byte at a time.
std::size_t CharLength(std::string_view text, std::size_t i, bool utf8) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  const std::size_t left = text.size() - i;
  if (c < 0x80)
    return 1;
  if (utf8) {
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (n > left)
      return 1;
    for (std::size_t k = 1; k < n; ++k)
      if ((byte(i + k) & 0xC0) != 0x80)
        return 1;
    return n;
  }
  if (c == 0x80 || c == 0xFF || left < 2)
    return 1;
  const unsigned char d = byte(i + 1);
  if (d >= 0x30 && d <= 0x39)  // four-byte sequence of GB18030
    return left >= 4 ? 4 : 1;
  return d >= 0x40 && d != 0x7F && d != 0xFF ? 2 : 1;
}

bool Is(std::string_view ch, const TWideChar& w, bool utf8) {
  return ch == (utf8 ? w.Utf8 : w.Gb);
}

template <std::size_t N>
bool IsOneOf(std::string_view ch, const TWideChar (&set)[N], bool utf8) {
  return std::any_of(std::begin(set), std::end(set), [&](const TWideChar& w) { return Is(ch, w, utf8); });
}

bool IsDigit(std::string_view ch, bool utf8) {
  if (ch.size() == 1)
    return ch[0] >= '0' && ch[0] <= '9';
  // Full-width digits: U+FF10..U+FF19, GB A3B0..A3B9.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(ch[k]); };
  if (utf8)
    return ch.size() == 3 && b(0) == 0xEF && b(1) == 0xBC && b(2) >= 0x90 && b(2) <= 0x99;
  return ch.size() == 2 && b(0) == 0xA3 && b(1) >= 0xB0 && b(1) <= 0xB9;
}

bool IsColour(std::string_view ch, bool utf8) {
  return Is(ch, kBlackChar, utf8) || Is(ch, kWhiteChar, utf8);
}

bool IsLetter(std::string_view ch) {
  return ch.size() == 1 && ((ch[0] >= 'a' && ch[0] <= 'z') || (ch[0] >= 'A' && ch[0] <= 'Z'));
}

// The English colour word that replaces word, or nil for any other word.
const char* OtherEnglishColour(std::string_view word) {
  static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
      {"Black", "White"}, {"black", "white"}, {"BLACK", "WHITE"}};
  for (const auto& [b, w] : kWords) {
    if (word == b)
      return w.data();
    if (word == w)
      return b.data();
  }
  return nullptr;
}

// ---- Points ----

// The board named by SZ: "n" or "columns:rows"; false when SZ names none.
bool BoardShape(const TGoNode* root, int& cols, int& rows) {
  cols = rows = 19;
  const TGoProp* sz = FindProp(root, {"SZ"});
  if (sz == nullptr)
    return true;
  const std::string_view text = sz->Values->Text;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    if (!ParseDecimal(text, cols))
      return false;
    rows = cols;
  } else if (!ParseDecimal(text.substr(0, colon), cols) || !ParseDecimal(text.substr(colon + 1), rows)) {
    return false;
  }
  // Points are letters a..z and A..Z: no board is larger than 52.
  return cols >= 1 && rows >= 1 && cols <= 52 && rows <= 52;
}

enum class TValueShape { Point, PointList, Label, PointPair };

// The shape of the values of a point-valued property; false for other properties.
bool ValueShape(std::string_view name, TValueShape& shape) {
  static constexpr std::string_view kLists[] = {"AB", "AW", "AE", "TR", "SQ", "CR", "MA", "SL", "TB", "TW", "DD", "VW"};
  if (name == "B" || name == "W")
    shape = TValueShape::Point;
  else if (std::find(std::begin(kLists), std::end(kLists), name) != std::end(kLists))
    shape = TValueShape::PointList;
  else if (name == "LB")
    shape = TValueShape::Label;
  else if (name == "AR" || name == "LN")
    shape = TValueShape::PointPair;
  else
    return false;
  return true;
}

struct TPointMap {
  int Symmetry;
  int Cols;
  int Rows;
  // The point in the first two letters of text, moved; a text naming no point on the board
  // (a pass, an empty value) is left alone.
  void Move(std::string& text, std::size_t at) const {
    if (text.size() < at + 2)
      return;
    const TGoPos pos = StrToPos(std::string_view(text).substr(at, 2));
    const TGoPos moved = TransformPos(pos, Symmetry, Cols, Rows);
    if (moved != pos)
      text.replace(at, 2, PosToStr(moved));
  }
};

bool IsPairText(const std::string& text) {
  return text.size() == 5 && text[2] == ':';
}

void MoveValue(std::string& text, TValueShape shape, const TPointMap& map) {
  map.Move(text, 0);
  if (shape == TValueShape::Point || shape == TValueShape::Label || !IsPairText(text))
    return;
  map.Move(text, 3);
  if (shape == TValueShape::PointPair)
    return;
  // A rectangle "aa:cc" turned around names its corners in another order; the list needs
  // the top-left corner first again.
  const char left = std::min(text[0], text[3]), right = std::max(text[0], text[3]);
  const char top = std::min(text[1], text[4]), bottom = std::max(text[1], text[4]);
  text = {left, top, ':', right, bottom};
}

// The name of the property that holds the same for the other colour; empty for none.
std::string_view OtherColourName(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> kPairs[] = {
      {"B", "W"}, {"AB", "AW"}, {"TB", "TW"}, {"BL", "WL"}, {"OB", "OW"},
      {"PB", "PW"}, {"BR", "WR"}, {"BT", "WT"}};
  for (const auto& [b, w] : kPairs) {
    if (name == b)
      return w;
    if (name == w)
      return b;
  }
  return {};
}

// "B" ↔ "W" as the first letter of a value that names a colour (PL, and RE's winner).
void SwapColourLetter(std::string& text) {
  if (text.empty())
    return;
  char& c = text[0];
  if (c == 'B' || c == 'W')
    c = c == 'B' ? 'W' : 'B';
  else if (c == 'b' || c == 'w')
    c = c == 'b' ? 'w' : 'b';
}

bool IsUtf8(const TGoNode* root) {
  std::string ca = GetPropText(root, "CA");
  ca.erase(std::remove_if(ca.begin(), ca.end(), IsSgfSpace), ca.end());
  std::transform(ca.begin(), ca.end(), ca.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return ca == "UTF-8" || ca == "UTF8";
}

}  // namespace

TGoTransform InverseTransform(TGoTransform t) {
  // Transposing first and then mirroring is undone by mirroring and then transposing, which
  // equals transposing first with the two mirrors exchanged.
  if ((t.Symmetry & kTranspose) != 0) {
    const int flips = t.Symmetry & (kFlipColumns | kFlipRows);
    t.Symmetry = kTranspose | (flips == kFlipColumns ? kFlipRows : flips == kFlipRows ? kFlipColumns : flips);
  }
  return t;
}

TGoPos TransformPos(TGoPos pos, int symmetry, int cols, int rows) {
  if (pos == kNoPos)
    return pos;
  int c = PosCol(pos), r = PosRow(pos);
  if (c >= cols || r >= rows)
    return pos;
  if ((symmetry & kTranspose) != 0) {
    std::swap(c, r);
    std::swap(cols, rows);
  }
  if ((symmetry & kFlipColumns) != 0)
    c = cols - 1 - c;
  if ((symmetry & kFlipRows) != 0)
    r = rows - 1 - r;
  return MakePos(c, r);
}

std::string SwapColourWords(std::string_view text, bool utf8) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i, utf8);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  std::string out;
  out.reserve(text.size());
  const std::string_view none;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::string_view ch = chars[i];
    if (IsLetter(ch)) {
      std::size_t end = i;
      std::string word;
      while (end < chars.size() && IsLetter(chars[end]))
        word += chars[end++];
      const char* other = OtherEnglishColour(word);
      out += other != nullptr ? std::string_view(other) : std::string_view(word);
      i = end - 1;
      continue;
    }
    if (!IsColour(ch, utf8)) {
      out += ch;
      continue;
    }
    const std::string_view before = i > 0 ? chars[i - 1] : none;
    const std::string_view after = i + 1 < chars.size() ? chars[i + 1] : none;
    const bool inWord = IsColour(before, utf8) || IsColour(after, utf8) || IsOneOf(before, kWordBefore, utf8);
    const bool colour = IsDigit(after, utf8) || IsOneOf(after, kPlayAfter, utf8) || IsOneOf(before, kCaptureBefore, utf8);
    if (colour && !inWord) {
      const TWideChar& other = Is(ch, kBlackChar, utf8) ? kWhiteChar : kBlackChar;
      out += utf8 ? other.Utf8 : other.Gb;
    } else {
      out += ch;
    }
  }
  return out;
}

bool TransformTree(TGoNode* root, TGoTransform t) {
  int cols = 19, rows = 19;
  if (root == nullptr || !BoardShape(root, cols, rows))
    return false;
  if (cols != rows && (t.Symmetry & kTranspose) != 0)
    return false;
  const TPointMap map{t.Symmetry & (kSymmetries - 1), cols, rows};
  const bool utf8 = IsUtf8(root);
  ForEachElement(root, [&](TGoNode* e) {
    if (e->Kind != kNode)
      return;
    for (TGoProp* p = e->Payload.Props; p != nullptr; p = p->Next) {
      TValueShape shape{};
      const bool points = map.Symmetry != 0 && ValueShape(p->Name, shape);
      const bool comment = t.SwapColours && (p->Name == "C" || p->Name == "GC");
      const bool colourValue = t.SwapColours && (p->Name == "PL" || p->Name == "RE");
      for (TGoValue* v = p->Values; v != nullptr; v = v->Next) {
        if (points)
          MoveValue(v->Text, shape, map);
        if (comment)
          v->Text = SwapColourWords(v->Text, utf8);
        if (colourValue)
          SwapColourLetter(v->Text);
      }
      if (t.SwapColours)
        if (const std::string_view other = OtherColourName(p->Name); !other.empty())
          p->Name = other;
    }
  });
  return true;
}

bool TransformRecord(TGoKernel& kernel, TGoTransform t) {
  if (!TransformTree(kernel.Root, t))
    return false;
  kernel.FirstColour = kernel.FirstPlayer();
  kernel.RebuildPosition(kernel.Current);
  return true;
}
