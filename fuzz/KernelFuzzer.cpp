// Placeholder until the operation-sequence fuzzer lands: loads arbitrary bytes.
#include "GoKernel.h"
#include "GoTreeCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TGoKernel kernel;
  TMemoryStream stream{std::string(reinterpret_cast<const char*>(data), size)};
  kernel.LoadFromStream(stream);
  if (!CheckKernelTree(kernel).empty())
    std::abort();
  return 0;
}
