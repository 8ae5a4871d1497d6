// Imports arbitrary bytes as one SGF file from the wild: every record made must be well-formed
// UTF-8 that declares itself so, must read back without refusal into a tree that keeps the
// shape rules, and the report must be writable. The first byte picks the learner's choice for
// files that mark no answers.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "SgfImport.h"
#include "TextBytes.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  TImportOptions options;
  options.FirstLineAnswers = (data[0] & 1) != 0;
  const std::string_view raw(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<TImportedRecord> records;
  TImportReport report;
  report.Files.push_back(ImportSgfText(raw, "fuzz", options, records));
  for (const TImportedRecord& record : records) {
    if (FindInvalidUtf8(record.Sgf) != std::string_view::npos)
      Fail("an imported record is not UTF-8", record.Sgf);
    if (record.Sgf.find("CA[UTF-8]") == std::string::npos)
      Fail("an imported record does not declare UTF-8", record.Sgf);
    TGoKernel kernel;
    TMemoryStream input{record.Sgf};
    kernel.LoadFromStream(input);
    if (!kernel.LoadRefusal.empty())
      Fail("an imported record is refused", kernel.LoadRefusal);
    if (std::string fault = CheckKernelTree(kernel); !fault.empty())
      Fail("an imported record breaks the shape rules", fault);
  }
  if (ReportText(report).empty())
    Fail("the report is empty", "");
  return 0;
}
