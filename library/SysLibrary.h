#pragma once

#include "TOQFile.h"

// The program-wide library: empty from program start (constant-initialised, so it exists before
// any other code runs) and freed at program end.
extern constinit TTOQFile SysLibrary;
