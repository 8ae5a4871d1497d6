#pragma once

// Plain checks on byte texts, shared by the importer and the packing tool.

#include <cstddef>
#include <string>
#include <string_view>

//Whether every byte is below 128.
bool IsAscii(std::string_view text);
//The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms,
//no surrogates, nothing above U+10FFFF), or npos when the whole text is well-formed.
std::size_t FindInvalidUtf8(std::string_view text);
//The character at offset of well-formed UTF-8 text, as "U+4E2D '中'" for messages.
std::string DescribeUtf8At(std::string_view text, std::size_t offset);
//The 1-based line number of a byte offset.
int LineOf(std::string_view text, std::size_t offset);
