// Loads arbitrary bytes as a library over one that is already loaded and answered. A load that
// fails must leave the previous library exactly as it was; one that succeeds must give a sound
// tree that the writer reproduces and whose operations and records work.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "TOQCheck.h"
#include "TOQFile.h"
#include "TOQWriter.h"

#include <cstdlib>
#include <string>

namespace {

void Check(bool ok) {
  if (!ok)
    std::abort();
}

// folder A { problem B "(;)", game G "(;B[aa])" }, record T at the top level.
const std::string kPrevious(
    "TOQ\0"
    "\2\0\0\0"
    "\0\1A\2\0\0\0"
    "\1\1B\1\0\3\0\0\0(;)"
    "\1\1G\0\0\10\0\0\0(;B[aa])"
    "\1\1T\1\0\0\0\0\0",
    53);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TTOQFile library;
  TMemoryStream previous(kPrevious);
  library.LoadFromStream(previous);
  library.SetResult(library.First->FirstChild, kResultWrong);
  library.First->Next->VoiceName = "voice";
  const std::string before = DumpLibrary(library);

  TMemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
  try {
    library.LoadFromStream(stream);
  } catch (const ETOQError&) {
    Check(DumpLibrary(library) == before);
    Check(CheckLibraryTree(library).empty());
    return 0;
  }

  Check(CheckLibraryTree(library).empty());
  // Reading the written form gives the same tree again.
  TTOQFile copy;
  TMemoryStream written(WriteTOQ(library));
  copy.LoadFromStream(written);
  Check(DumpLibrary(copy) == DumpLibrary(library));

  // Results, the first record into a kernel, and freeing from the middle.
  TGosItem* record = nullptr;
  ForEachGosItem(library.First, [&](TGosItem& e, int) {
    if (e.Kind == kGosRecord && record == nullptr)
      record = &e;
  });
  if (record != nullptr) {
    library.SetResult(record, kResultRight);
    Check(library.ClearResults(nullptr) == 1);
    TGoKernel kernel;
    library.LoadRecord(record, kernel);
    Check(CheckKernelTree(kernel).empty());
    library.DeleteItem(record);
    Check(CheckLibraryTree(library).empty());
  }
  library.DeleteChain(library.First != nullptr ? library.First->Next : nullptr);
  Check(CheckLibraryTree(library).empty());
  return 0;
}
