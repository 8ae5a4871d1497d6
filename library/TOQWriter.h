#pragma once

#include "TOQFile.h"

#include <string>

//The library in the container format, in tree order: what LoadFromStream reads back as the same
//tree. The packing tool, the window (for imported collections) and the tests write libraries.
//Throws std::length_error for a record text longer than a signed 32-bit length can say.
std::string WriteTOQ(const TTOQFile& library);
