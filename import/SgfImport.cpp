#include "SgfImport.h"

#include "AnswerMarks.h"
#include "GoTreeText.h"
#include "SGFFile.h"
#include "TextBytes.h"

#include <memory>

namespace {

struct TTreeFree {
  void operator()(TGoNode* root) const { FreeNodes(root); }
};
using TTree = std::unique_ptr<TGoNode, TTreeFree>;

/* Where the text ends inside an open game tree: the offset of the '(' still open at the end,
   or npos when every tree is closed. Brackets inside property values do not count. */
std::size_t UnclosedTree(std::string_view text) {
  std::vector<std::size_t> open;
  bool inValue = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inValue) {
      if (c == '\\')
        ++i;
      else if (c == ']')
        inValue = false;
    } else if (c == '[') {
      inValue = true;
    } else if (c == '(') {
      open.push_back(i);
    } else if (c == ')' && !open.empty()) {
      open.pop_back();
    }
  }
  return open.empty() ? std::string_view::npos : open.front();
}

}  // namespace

TFileReport ImportSgfText(std::string_view raw, std::string_view stem, const TImportOptions& options,
                          std::vector<TImportedRecord>& records) {
  TFileReport r;
  TDecodedText d = DecodeSgfBytes(raw);
  r.Encoding = d.Encoding;
  r.Source = d.Source;
  r.Confidence = d.Confidence;
  r.Declared = d.Declared;
  r.Overruled = d.Overruled;
  r.Replaced = d.Replaced;
  if (d.Replaced > 0)
    r.Notes.push_back(std::to_string(d.Replaced) + " bytes could not be decoded and show as \xEF\xBF\xBD" +
                      " (the first at line " + std::to_string(LineOf(raw, d.FirstReplaced)) + ")");
  if (const std::size_t zero = d.Utf8.find('\0'); zero != std::string::npos) {
    r.Error = "binary data, not SGF text";
    r.ErrorLine = LineOf(d.Utf8, zero);
    return r;
  }

  // Every game tree of the file, each read on from where the last one ended.
  TMemoryStream stream(d.Utf8);
  TSGFFile reader(stream);
  std::vector<TTree> trees;
  for (;;) {
    reader.Parse();
    if (!reader.Refusal.empty()) {
      r.Error = reader.Refusal;
      r.ErrorLine = LineOf(d.Utf8, d.Utf8.size());
      return r;
    }
    if (reader.Root == nullptr)
      break;
    trees.emplace_back(reader.TakeRoot());
  }
  if (trees.empty()) {
    r.Error = "no SGF game tree: the text holds no \"(\"";
    r.ErrorLine = 1;
    return r;
  }
  if (const std::size_t open = UnclosedTree(d.Utf8); open != std::string_view::npos)
    r.Notes.push_back("the text ends inside the game tree opened at line " + std::to_string(LineOf(d.Utf8, open)) +
                      "; read as far as it goes");

  TFileMarks marks;
  for (const TTree& t : trees)
    SurveyMarks(t.get(), marks);
  // KEY alone decides where it is present.
  r.Conventions = (marks.Found & kMarkKey) != 0 ? kMarkKey : marks.Found;
  const bool marked = marks.AnyCorrect || marks.AnyWrong;
  r.FirstLine = !marked && options.FirstLineAnswers;
  for (std::size_t i = 0; i < trees.size(); ++i) {
    TGoNode* root = trees[i].get();
    // A point-marking problem (MTP) holds its answer as marks, never as a line: it stays a
    // problem as it is, so that the program's own saved problems come back whole.
    const bool pointMarking = FindProp(root, {"MTP"}) != nullptr;
    const int correct = pointMarking ? 0 : ApplyMarks(root, marks, options.FirstLineAnswers);
    SetPropText(root, "CA", "UTF-8", true);
    TImportedRecord rec;
    rec.Name = trees.size() == 1 ? std::string(stem) : std::string(stem) + " " + std::to_string(i + 1);
    rec.Sgf = TreeToSgf(root);
    rec.Problem = pointMarking || marked || options.FirstLineAnswers;
    r.CorrectLines += correct;
    if (rec.Problem && !pointMarking && correct == 0)
      r.NoCorrectLine.push_back(rec.Name);
    r.Problems += rec.Problem ? 1 : 0;
    records.push_back(std::move(rec));
  }
  r.Records = static_cast<int>(trees.size());
  return r;
}

std::string LibraryName(std::string_view name) {
  if (FindInvalidUtf8(name) != std::string_view::npos)
    return std::string(name.substr(0, kMaxGosName));
  std::string cut(name);
  for (;;) {
    std::string out;
    if (!ConvertFromUtf8(cut, "GB18030", out))
      return std::string(name.substr(0, kMaxGosName));
    if (out.size() <= kMaxGosName)
      return out;
    // Shorten by one character, never inside one.
    cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
      cut.pop_back();
    if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xC0)
      cut.pop_back();
  }
}
