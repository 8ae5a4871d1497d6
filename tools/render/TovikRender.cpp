// tovik-render: draws an SGF record into a PNG exactly as the trainer's board shows it in an
// image control of the given size. Needs no display.
#include "GoBoard.h"
#include "GoKernel.h"
#include "SheetCommand.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: tovik-render FILE.sgf -o OUT.png [--size WxH] [--moves N] [--plain] [--no-numbers]\n"
    "                    [--whole-board] [--hints] [--dpr R] [--problem | --game]\n"
    "       tovik-render --sheet FOLDER_OR_LIBRARY -o SHEET.pdf ...   (a worksheet; --sheet --help)\n"
    "\n"
    "Draws the record as the trainer's board does in an image control of W x H pixels\n"
    "(default 800x800): a game record after N moves forward from the root (default 0), a\n"
    "problem at its start position (then N moves forward). A record holding KEY or MTP is a\n"
    "problem unless --game says otherwise.\n"
    "  --plain        the plain white board instead of the picture board\n"
    "  --no-numbers   no move numbers; the last move is marked by a triangle\n"
    "  --whole-board  the whole board even where the record uses only a part of it\n"
    "  --hints        next-move hints on a game record, answer hints on a problem\n"
    "  --dpr R        device pixel ratio: the picture has W*R x H*R pixels, drawn crisply\n";

struct TOptions {
  std::string Input, Output;
  int Width = 800, Height = 800, Moves = 0;
  double Ratio = 1.0;
  bool Plain = false, NoNumbers = false, WholeBoard = false, Hints = false;
  // Kind holds three states, so that --problem or --game can override the detection that IsProblem
  // makes from the record.
  int Kind = -1;  // -1 decided by the record, 0 game record, 1 problem
};

// The whole text must be a decimal int: "12px", "", a leading '+' and out-of-range values all
// fail. A negative number passes here, so callers check its range themselves.
bool ParseInt(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// The text is split at the first 'x' or 'X': "1024x768" gives 1024 and 768. Each side must lie in
// 1 to 16384, and "800x" fails because the empty part does not parse.
bool ParseSize(std::string_view text, int& w, int& h) {
  const size_t x = text.find_first_of("xX");
  return x != std::string_view::npos && ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) &&
         w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Help is handled in argument order, unlike in the sheet parser. So in "--size bad -h" the size
// error is reported, and help is not shown.
bool ParseArgs(int argc, char** argv, TOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // out views argv's text, and that text is copied into strings when stored as Input or Output.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "-o") {
      if (!value(v))
        return false;
      o.Output = v;
    } else if (a == "--size") {
      if (!value(v))
        return false;
      if (!ParseSize(v, o.Width, o.Height)) {
        error = "bad size " + std::string(v) + " (expected WxH)";
        return false;
      }
    } else if (a == "--moves") {
      if (!value(v))
        return false;
      if (!ParseInt(v, o.Moves) || o.Moves < 0) {
        error = "bad move count " + std::string(v);
        return false;
      }
    } else if (a == "--dpr") {
      if (!value(v))
        return false;
      // atof takes the leading number, so "1.5abc" counts as 1.5, and text that is no number gives
      // 0, which the range check rejects. The negated form of the check also rejects NaN.
      o.Ratio = std::atof(std::string(v).c_str());
      if (!(o.Ratio >= 0.5 && o.Ratio <= 4)) {
        error = "bad device pixel ratio " + std::string(v) + " (0.5 to 4)";
        return false;
      }
    } else if (a == "--plain") {
      o.Plain = true;
    } else if (a == "--no-numbers") {
      o.NoNumbers = true;
    } else if (a == "--whole-board") {
      o.WholeBoard = true;
    } else if (a == "--hints") {
      o.Hints = true;
    } else if (a == "--problem") {
      o.Kind = 1;
    } else if (a == "--game") {
      o.Kind = 0;
    } else if (a == "-h" || a == "--help") {
      error.clear();
      return false;
    } else if (!a.empty() && a[0] == '-') {
      error = "unknown option " + std::string(a);
      return false;
    } else if (o.Input.empty()) {
      // The first argument that is not an option becomes the input, and a second one is an error.
      o.Input = a;
    } else {
      error = "more than one input file";
      return false;
    }
  }
  if (o.Input.empty() || o.Output.empty()) {
    error = "an input file and -o OUT.png are needed";
    return false;
  }
  // This is checked after all the options, since --size and --dpr may come in either order.
  // 800x800 at ratio 4 gives 3200, which passes, while 16384 at ratio 2 gives 32768 and is
  // rejected.
  if (o.Width * o.Ratio > 16384 || o.Height * o.Ratio > 16384) {
    error = "the picture would exceed 16384 pixels on a side";
    return false;
  }
  return true;
}

// A record is a problem when its root holds MTP or any element of its tree holds KEY. The lambda
// sees every element, and once key is true it stays true.
bool IsProblem(const TGoKernel& kernel) {
  if (FindProp(kernel.Root, {"MTP"}) != nullptr)
    return true;
  bool key = false;
  ForEachElement(kernel.Root, [&key](const TGoNode* e) { key = key || FindProp(e, {"KEY"}) != nullptr; });
  return key;
}

// Opens the record the way the trainer does: problems merged and at their start position.
void OpenRecord(TGoBoard& board, bool problem, const TOptions& o) {
  TGoKernel& k = *board.Kernel;
  // For a problem, OpenProblem runs before the walk, so --moves counts from the problem's start
  // position, not from the root.
  board.GosType = problem ? 1 : 0;
  if (problem)
    k.OpenProblem();
  k.BranchNumbers = false;
  k.GoToNext(o.Moves);  // one walk and one rebuild, however many moves
  // The display flags are set after the walk and before the caller lays out and draws the board.
  board.PartBoard = !o.WholeBoard;
  board.ShowNumber = !o.NoNumbers;
  board.SetRemindNextMove(o.Hints);
}

}  // namespace

int main(int argc, char** argv) {
  // --sheet anywhere in the arguments hands the whole command line to the sheet command, which
  // parses it by its own rules.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--sheet")
      return RunSheetCommand(argc, argv);
  TOptions o;
  std::string error;
  if (!ParseArgs(argc, argv, o, error)) {
    if (!error.empty())
      std::fprintf(stderr, "tovik-render: %s\n\n", error.c_str());
    std::fputs(kUsage, error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QFile in(QString::fromLocal8Bit(o.Input.c_str()));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "tovik-render: cannot open %s\n", o.Input.c_str());
    return 1;
  }
  const QByteArray bytes = in.readAll();

  try {
    // The canvas gets the scaled pixel count: 800x800 at ratio 1.5 becomes 1200x1200. With its
    // device pixel ratio set, Layout still works in the unscaled 800x800 units.
    QImage canvas(qRound(o.Width * o.Ratio), qRound(o.Height * o.Ratio), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(o.Ratio);
    TGoBoard board(&canvas, 19);
    board.SetDevicePixelRatio(o.Ratio);
    board.SetImageBoard(!o.Plain);
    TMemoryStream stream(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    board.Kernel->LoadFromStream(stream);
    // An explicit --problem or --game decides the kind. Otherwise IsProblem looks for MTP or KEY
    // in the loaded record.
    const bool problem = o.Kind >= 0 ? o.Kind == 1 : IsProblem(*board.Kernel);
    OpenRecord(board, problem, o);
    board.Layout(QPoint(0, 0), o.Width, o.Height);
    // A problem with hints is drawn by RedrawRemind. A game record's hints were already switched
    // on by SetRemindNextMove in OpenRecord, so the plain Redraw shows them.
    if (problem && o.Hints)
      board.RedrawRemind();
    else
      board.Redraw();
    // The format is given as PNG, so the output's file extension does not change what is written.
    if (!canvas.save(QString::fromLocal8Bit(o.Output.c_str()), "PNG")) {
      std::fprintf(stderr, "tovik-render: cannot write %s\n", o.Output.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    // Any std::exception thrown while loading or drawing ends the run with its message and exit
    // code 1.
    std::fprintf(stderr, "tovik-render: %s\n", e.what());
    return 1;
  }
  return 0;
}
