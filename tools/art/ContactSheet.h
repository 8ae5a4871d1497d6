#pragma once

#include <QImage>

// Everything tovik-art makes on one sheet, shown the way the program uses it: the wood tiled
// with stones drawn by the board's mask rule, the result pictures over the board, the tool
// bar at both sizes and magnified, the tree images, the cursors over wood and stones, and
// the application icon at every size.
QImage DrawContactSheet();
