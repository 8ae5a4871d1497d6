#pragma once

#include "TOQFile.h"

#include <string>
#include <string_view>

//Check the links and slots of every entry; an empty answer means sound, otherwise the first
//fault found. Used by the tests and the fuzzer.
std::string CheckLibraryTree(const TTOQFile& library);

//Every entry, one line each in tree order, with every field (results and voice names included),
//so that two libraries can be compared as text. Used by the tests and the fuzzer.
std::string DumpLibrary(const TTOQFile& library);

//Bytes as printable ASCII: every other byte, and the backslash, written as \xHH.
std::string EscapedBytes(std::string_view bytes);
