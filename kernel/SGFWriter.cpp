#include "SGFWriter.h"

#include <vector>

namespace {

// The text is handed on whenever this much has gathered.
constexpr std::size_t kPiece = 64 * 1024;

void AppendNode(std::string& out, const TGoNode* node) {
  out += ';';
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next) {
    out += p->Name;
    for (const TGoValue* v = p->Values; v != nullptr; v = v->Next) {
      out += '[';
      AppendSgfValue(out, v->Text);
      out += ']';
    }
  }
}

}  // namespace

void AppendSgfValue(std::string& out, std::string_view text) {
  if (!text.empty() && IsSgfSpace(text[0]))
    out += '\\';
  // A backslash before a line break is not dropped: the reader keeps the break after it as
  // part of the text, so a text's own line breaks are written as they are.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ']' || text[i] == '\\') {
      out.append(text.substr(start, i - start));
      out += '\\';
      start = i;
    }
  }
  out.append(text.substr(start));
}

/* Document order with an explicit stack of the siblings still to write: entering a branch
   opens '(' and remembers the branch after it; the end of a child sequence closes ')'. */
void WriteSgf(const TGoNode* root, const TSgfSink& sink, TSgfLayout layout) {
  if (root == nullptr)
    return;
  const bool lines = layout == TSgfLayout::Lines;
  std::string out;
  out.reserve(kPiece + 4096);
  auto flush = [&out, &sink](std::size_t atLeast) {
    if (out.size() >= atLeast) {
      sink(out);
      out.clear();
    }
  };
  out += '(';
  std::vector<const TGoNode*> siblings;
  const TGoNode* e = root;
  for (;;) {
    while (e != nullptr) {
      if (e->Kind == kNode) {
        AppendNode(out, e);
        e = e->Next;
      } else {
        if (lines)
          out += '\n';
        out += '(';
        siblings.push_back(e->Next);
        e = e->Payload.Child;
      }
      flush(kPiece);
    }
    if (siblings.empty())
      break;
    out += ')';
    e = siblings.back();
    siblings.pop_back();
  }
  out += ')';
  if (lines)
    out += '\n';
  flush(1);
}

std::string SgfText(const TGoNode* root, TSgfLayout layout) {
  std::string text;
  WriteSgf(root, [&text](std::string_view piece) { text.append(piece); }, layout);
  return text;
}
