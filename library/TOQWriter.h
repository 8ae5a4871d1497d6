#pragma once

#include "TOQFile.h"

#include <string>

//The library in the container format, in tree order: what LoadFromStream reads back as the same
//tree. The program itself never writes a library; the packing tool and the tests do.
//Throws std::length_error for a record text longer than a signed 32-bit length can say.
std::string WriteTOQ(const TTOQFile& library);

//Visit every entry in tree order (depth first, a folder before its children), with its depth
//(0 at the top level). Walks through Parent links: no recursion, no allocation.
template <class TItem, class TVisit>
void ForEachGosItem(TItem* first, TVisit&& visit) {
  TItem* e = first;
  int depth = 0;
  while (e != nullptr) {
    visit(*e, depth);
    if (e->FirstChild != nullptr) {
      e = e->FirstChild;
      ++depth;
      continue;
    }
    while (e != nullptr && e->Next == nullptr && depth > 0) {
      e = e->Parent;
      --depth;
    }
    e = e != nullptr ? e->Next : nullptr;
  }
}
