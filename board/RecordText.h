#pragma once

// Record texts are raw bytes; only the view decodes them.

#include "GoKernel.h"

#include <QString>

#include <string_view>

//Decode bytes of the kernel's record: UTF-8 when the root declares CA[UTF-8], else GB18030
//(which reads GB2312 and GBK alike).
QString RecordText(const TGoKernel& kernel, std::string_view bytes);
