#pragma once

// Copying parts of a record tree, and hanging a line into a tree without repeating what is
// already there. Nesting costs heap, never stack.

#include "GoTree.h"

//Copy the chain from first on with everything it holds; the copy's first element is linked
//after prev (as its first child when asChild), or stands alone when prev is nil.
TGoNode* CopyNodes(const TGoNode* first, TGoNode* prev, bool asChild);

//Whether two nodes are one step of a line: the same move (colour and point), or, for nodes
//without a move, the same properties in the same order.
bool SameStep(const TGoNode* a, const TGoNode* b);

//Hang a copy of the plain chain of nodes line after node at: nodes that are the same step as
//an existing continuation are followed (taking on the line node's other property values), the
//rest becomes a new last alternative.
void GraftLine(TGoNode* at, const TGoNode* line);
