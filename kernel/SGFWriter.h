#pragma once

// Writes a record tree as SGF text that TSGFFile reads back as the same tree: every property
// is kept, whatever its name, and values are escaped as the reader unescapes them. Nesting
// costs heap, never stack.

#include "GoTree.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// How the text is laid out; the tree read back is the same either way.
enum class TSgfLayout {
  Compact,  // one line, nothing between the tokens
  Lines,    // each variation on a line of its own and a line break at the end, for people
};

// Receives the text in pieces, in order.
using TSgfSink = std::function<void(std::string_view)>;

//Write the tree from root (nothing for nil) through sink, in pieces of at most a few kilobytes.
void WriteSgf(const TGoNode* root, const TSgfSink& sink, TSgfLayout layout);

//The tree from root as SGF text in one string.
std::string SgfText(const TGoNode* root, TSgfLayout layout);

//Append one value as it stands between '[' and ']': ']' and '\' escaped, and a leading white
//space escaped because the reader drops white space right after '['.
void AppendSgfValue(std::string& out, std::string_view text);
