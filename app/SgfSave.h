#pragma once

// Saving the open record as an SGF file of its own.

#include "GoKernel.h"

#include <QString>

//Write the kernel's record, with the lines kept from study mode, as UTF-8 SGF text with FF[4]
//and CA[UTF-8] in its root, through a temporary file renamed over path at the end. False, with
//error set and path untouched, when it cannot be written.
bool SaveRecordAsSgf(TGoKernel& kernel, const QString& path, QString& error);
