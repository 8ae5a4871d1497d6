/*
 * Serialises a tree through the SGF writer in its compact layout.
 */
#include "GoTreeText.h"

#include "SGFWriter.h"

std::string TreeToSgf(const TGoNode* root) {
  return SgfText(root, TSgfLayout::Compact);
}
