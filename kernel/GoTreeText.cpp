#include "GoTreeText.h"

#include <vector>

namespace {

void WriteNode(const TGoNode* node, std::string& out) {
  out += ';';
  for (const TGoProp* p = node->Payload.Props; p != nullptr; p = p->Next) {
    out += p->Name;
    for (const TGoValue* v = p->Values; v != nullptr; v = v->Next) {
      out += '[';
      // The reader drops white space right after '[', so a leading blank is escaped.
      if (!v->Text.empty() && IsSgfSpace(v->Text[0]))
        out += '\\';
      for (char c : v->Text) {
        if (c == ']' || c == '\\')
          out += '\\';
        out += c;
      }
      out += ']';
    }
  }
}

}  // namespace

std::string TreeToSgf(const TGoNode* root) {
  std::string out = "(";
  std::vector<const TGoNode*> siblings;  // the branch to write after the open one closes
  const TGoNode* e = root;
  for (;;) {
    while (e != nullptr) {
      if (e->Kind == kNode) {
        WriteNode(e, out);
        e = e->Next;
      } else {
        out += '(';
        siblings.push_back(e->Next);
        e = e->Payload.Child;
      }
    }
    if (siblings.empty())
      break;
    out += ')';
    e = siblings.back();
    siblings.pop_back();
  }
  out += ')';
  return out;
}
