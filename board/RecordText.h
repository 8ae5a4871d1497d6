#pragma once

// Record texts are raw bytes; the record's own CA property says how to decode them.

#include "GoKernel.h"
#include "TextDecoder.h"

#include <QString>

#include <string_view>

//Decode bytes of the kernel's record: UTF-8 when the root declares CA[UTF-8], else GB18030.
inline QString RecordText(const TGoKernel& kernel, std::string_view bytes) {
  return DecodeText(bytes, GetPropText(kernel.Root, "CA"));
}
