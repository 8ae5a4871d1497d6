#include "AnswerMarks.h"

#include <array>
#include <string_view>

namespace {

enum class TMark : std::uint8_t { None, Correct, Wrong };

struct TWord {
  std::string_view Text;
  TMark Mark;
  unsigned Convention;
  bool WholeWord;  // must not touch an ASCII letter on either side
};

// "RIGHT" counts anywhere, also glued to other text ("nice!RIGHT"); the English words only as
// words, so that "incorrect" marks nothing.
constexpr std::array<TWord, 16> kWords{{
    {"RIGHT", TMark::Correct, kMarkRight, false},
    {"CORRECT", TMark::Correct, kMarkCorrectWord, true},
    {"Correct", TMark::Correct, kMarkCorrectWord, true},
    {"correct", TMark::Correct, kMarkCorrectWord, true},
    {"WRONG", TMark::Wrong, kMarkCorrectWord, true},
    {"Wrong", TMark::Wrong, kMarkCorrectWord, true},
    {"wrong", TMark::Wrong, kMarkCorrectWord, true},
    {"正解", TMark::Correct, kMarkCjkWords, false},
    {"正确", TMark::Correct, kMarkCjkWords, false},
    {"正確", TMark::Correct, kMarkCjkWords, false},
    {"失败", TMark::Wrong, kMarkCjkWords, false},
    {"失敗", TMark::Wrong, kMarkCjkWords, false},
    {"错误", TMark::Wrong, kMarkCjkWords, false},
    {"錯誤", TMark::Wrong, kMarkCjkWords, false},
    {"变化图", TMark::Wrong, kMarkCjkWords, false},
    {"變化圖", TMark::Wrong, kMarkCjkWords, false},
}};

// Comment lines that are nothing but a correct line's marker, and would give the answer away.
// Wrong lines keep their words: they tell the learner why, and mark the line again on a re-import.
constexpr std::array<std::string_view, 5> kAloneExtra{{"+", "[OK]", "正解图", "正解圖", "正解図"}};

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view Trim(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos)
    return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

/* The mark of a comment: the marker word that comes first decides, since comments such as
   "失败，正解是A" name the other answer after their verdict. */
TMark CommentMark(std::string_view text, unsigned& found) {
  const std::string_view t = Trim(text);
  if (t.substr(0, 1) == "+" || t.substr(0, 4) == "[OK]") {
    found |= kMarkPlusOk;
    return TMark::Correct;
  }
  std::size_t first = std::string_view::npos;
  const TWord* firstWord = nullptr;
  for (const TWord& w : kWords)
    for (std::size_t at = text.find(w.Text); at != std::string_view::npos && at < first;
         at = text.find(w.Text, at + 1)) {
      const std::size_t end = at + w.Text.size();
      if (w.WholeWord && ((at > 0 && IsAsciiLetter(text[at - 1])) || (end < text.size() && IsAsciiLetter(text[end]))))
        continue;
      first = at;
      firstWord = &w;
      break;
    }
  if (firstWord == nullptr)
    return TMark::None;
  found |= firstWord->Convention;
  return firstWord->Mark;
}

// The first player of the tree: the colour of its first move.
std::uint8_t FirstPlayer(const TGoNode* root) {
  std::uint8_t colour = kEmpty;
  ForEachElement(const_cast<TGoNode*>(root), [&colour](TGoNode* e) {
    if (colour == kEmpty && IsNode(e))
      colour = MoveColour(e);
  });
  return colour;
}

TMark NodeMark(const TGoNode* node, std::uint8_t firstPlayer, bool keyOnly, unsigned& found) {
  if (FindProp(node, {"KEY"}) != nullptr) {
    found |= kMarkKey;
    return TMark::Correct;
  }
  if (keyOnly)
    return TMark::None;
  if (const TGoProp* c = FindProp(node, {"C"}); c != nullptr)
    if (const TMark m = CommentMark(c->Values->Text, found); m != TMark::None)
      return m;
  if (MoveColour(node) == kEmpty)
    return TMark::None;
  if (FindProp(node, {"BM", "WV"}) != nullptr) {
    found |= kMarkBadMove;
    return TMark::Wrong;
  }
  if (FindProp(node, {"TE"}) != nullptr) {
    found |= kMarkGoodMove;
    return TMark::Correct;
  }
  // Good for Black or good for White: right when it is good for the player who moves first.
  if (const TGoProp* good = FindProp(node, {"GB", "GW"}); good != nullptr && firstPlayer != kEmpty) {
    found |= kMarkGoodMove;
    return (good->Name == "GB") == (firstPlayer == kBlack) ? TMark::Correct : TMark::Wrong;
  }
  return TMark::None;
}

/* Every line end of the tree with the nearest mark above it. The root and the nodes before the
   first move hold the problem's statement ("黑先，正解见变化"), so their words mark nothing. */
template <class TMarkOf, class TLeaf>
void WalkLines(TGoNode* root, TMarkOf&& markOf, TLeaf&& leaf) {
  struct TWalk {
    TGoNode* E;
    TMark Mark;
    bool Moved;
  };
  std::vector<TWalk> stack{{root, TMark::None, false}};
  while (!stack.empty()) {
    TWalk w = stack.back();
    stack.pop_back();
    TGoNode* e = w.E;
    for (; IsNode(e); e = e->Next) {
      w.Moved = w.Moved || MoveColour(e) != kEmpty;
      if (e != root && w.Moved)
        if (const TMark m = markOf(e); m != TMark::None)
          w.Mark = m;
      if (e->Next == nullptr)
        leaf(e, w.Mark);
    }
    for (; IsBranch(e); e = e->Next)
      stack.push_back({e->Payload.Child, w.Mark, w.Moved});
  }
}

// Drop the comment lines that hold nothing but a correct marker; the comment goes when nothing
// is left.
void CleanComment(TGoNode* node) {
  TGoProp* c = FindProp(node, {"C"});
  if (c == nullptr)
    return;
  const std::string& text = c->Values->Text;
  std::string kept;
  bool changed = false;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
    bool marker = false;
    for (const TWord& w : kWords)
      marker = marker || (w.Mark == TMark::Correct && line == w.Text);
    for (const std::string_view extra : kAloneExtra)
      marker = marker || line == extra;
    if (marker) {
      changed = true;
    } else {
      if (!kept.empty())
        kept += '\n';
      kept.append(text, start, end - start);
    }
    start = end + 1;
  }
  if (changed)
    SetPropText(node, "C", std::string(Trim(kept)), false);
}

}  // namespace

void SurveyMarks(const TGoNode* root, TFileMarks& marks) {
  auto* r = const_cast<TGoNode*>(root);
  const std::uint8_t first = FirstPlayer(root);
  WalkLines(
      r,
      [&](const TGoNode* node) {
        const TMark m = NodeMark(node, first, false, marks.Found);
        marks.AnyCorrect = marks.AnyCorrect || m == TMark::Correct;
        marks.AnyWrong = marks.AnyWrong || m == TMark::Wrong;
        return m;
      },
      [](TGoNode*, TMark) {});
}

int ApplyMarks(TGoNode* root, const TFileMarks& marks, bool firstLineAnswers) {
  const std::uint8_t first = FirstPlayer(root);
  // A file that already has KEY says with it all it means.
  const bool keyOnly = (marks.Found & kMarkKey) != 0;
  std::vector<TGoNode*> correct;
  if (marks.AnyCorrect || marks.AnyWrong) {
    unsigned ignored = 0;
    WalkLines(
        root, [&](const TGoNode* node) { return NodeMark(node, first, keyOnly, ignored); },
        [&](TGoNode* end, TMark m) {
          if (m == TMark::Correct || (!marks.AnyCorrect && m != TMark::Wrong))
            correct.push_back(end);
        });
  } else if (firstLineAnswers) {
    TGoNode* e = root;
    while (e->Next != nullptr)
      e = IsBranch(e->Next) ? FirstChildNode(e->Next) : e->Next;
    if (e != root)
      correct.push_back(e);
  }
  ForEachElement(root, [keyOnly](TGoNode* e) {
    if (IsNode(e)) {
      while (FindPropValue(e, "KEY", GetPropText(e, "KEY"), true)) {
      }
      // Where KEY decides, other words in comments were written for people, not as marks.
      if (!keyOnly)
        CleanComment(e);
    }
  });
  for (TGoNode* end : correct)
    AddProp(end, "KEY", "");
  return static_cast<int>(correct.size());
}

std::string ConventionNames(unsigned found) {
  static const std::array<std::pair<unsigned, const char*>, 7> kNames{{{kMarkKey, "KEY"},
                                                                      {kMarkRight, "RIGHT"},
                                                                      {kMarkCorrectWord, "Correct/Wrong"},
                                                                      {kMarkPlusOk, "+/[OK]"},
                                                                      {kMarkCjkWords, "正解/失败"},
                                                                      {kMarkGoodMove, "TE/GB"},
                                                                      {kMarkBadMove, "BM/WV"}}};
  std::string names;
  for (const auto& [bit, name] : kNames)
    if ((found & bit) != 0)
      names += (names.empty() ? "" : ", ") + std::string(name);
  return names.empty() ? "none" : names;
}
