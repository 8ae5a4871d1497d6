#pragma once

#include "GoTree.h"

#include <string>

//The tree as compact SGF text, in document order ("(;SZ[19];B[aa](;W[bb])(;W[cc]))").
//Values are escaped so that the reader gives the same tree back.
std::string TreeToSgf(const TGoNode* root);
