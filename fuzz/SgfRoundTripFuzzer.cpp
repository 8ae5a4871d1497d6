// Reads arbitrary bytes as SGF, writes the tree back as compact text, and reads that text again:
// it must give the same tree, so that writing it once more gives the same text. A tree the
// reader builds must also keep the shape rules, whatever the bytes, and the layout for people must
// read back as the same tree as the compact one.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "GoTreeText.h"
#include "SGFWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TGoKernel first;
  TMemoryStream input{std::string(reinterpret_cast<const char*>(data), size)};
  first.LoadFromStream(input);
  if (std::string fault = CheckKernelTree(first); !fault.empty())
    Fail("the tree read breaks the shape rules", fault);
  if (!first.LoadRefusal.empty())
    return 0;
  const std::string written = TreeToSgf(first.Root);

  TMemoryStream again{written};
  TSGFFile file(again);
  file.Parse();
  if (file.Root == nullptr)
    Fail("the written tree does not read back", file.Refusal + " in " + written);
  if (const std::string rewritten = TreeToSgf(file.Root); rewritten != written)
    Fail("the written tree reads back as another", written + "\nthen\n" + rewritten);

  // The layout meant for people must read back as the same tree too.
  TMemoryStream lines{SgfText(first.Root, TSgfLayout::Lines)};
  TSGFFile fromLines(lines);
  fromLines.Parse();
  if (fromLines.Root == nullptr || TreeToSgf(fromLines.Root) != written)
    Fail("the tree written in lines reads back as another", written);
  return 0;
}
