#pragma once

#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "GoTreeText.h"

#include <string>
#include <string_view>

//Load SGF text into the kernel the way the program does, through a memory stream.
void Load(TGoKernel& kernel, std::string_view sgf);

//The shown position as rows of '.', 'X' (black) and 'O' (white), one line per row, row 0 first.
std::string Diagram(const TGoKernel& kernel);

//A diagram with blanks and a leading newline removed, so tests can write boards as raw strings.
std::string Squeeze(std::string_view diagram);

//The kernel's tree as compact SGF text.
std::string Tree(const TGoKernel& kernel);

//The n-th node (0 = root) in document order, or nil.
TGoNode* NodeAt(const TGoKernel& kernel, int n);

//The point named by two SGF letters.
TGoPos P(std::string_view letters);

//The text of the first value of name at the current node.
std::string CurrentProp(const TGoKernel& kernel, std::string_view name);

//Show node n (document order) the way the window returns to a remembered node.
void ShowNode(TGoKernel& kernel, int n);
