#pragma once

#include "TOQFile.h"

#include <functional>
#include <string>
#include <string_view>

// Receives a library's bytes piece by piece, in order.
using TByteSink = std::function<void(std::string_view)>;

//The library in the container format, in tree order: what LoadFromStream reads back as the same
//tree. The packing tool, the window (for imported collections) and the tests write libraries.
//Throws std::length_error for a record text longer than a signed 32-bit length can say.
std::string WriteTOQ(const TTOQFile& library);

//The same bytes handed to sink as they are made (fields gathered a few kilobytes at a time,
//record texts whole), so that writing a library never holds it all in memory twice.
void WriteTOQ(const TTOQFile& library, const TByteSink& sink);
