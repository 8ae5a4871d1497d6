/*
 * Defines the program-wide library, which is constant-initialised and empty at start.
 */
#include "SysLibrary.h"

constinit TTOQFile SysLibrary;
