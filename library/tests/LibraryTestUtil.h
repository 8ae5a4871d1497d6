#pragma once

#include "TOQFile.h"
#include "TOQWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

// Container bytes written by hand, field by field, independently of WriteTOQ.
class TOQBytes {
public:
  TOQBytes& Magic() { return Raw(std::string_view("TOQ\0", 4)); }
  TOQBytes& Count(std::int32_t n);
  TOQBytes& Int32(std::int32_t n) { return Count(n); }
  //Kind byte, name length byte, name.
  TOQBytes& Head(std::uint8_t kind, std::string_view name);
  //A folder's head and its child count; its children follow.
  TOQBytes& Folder(std::string_view name, std::int32_t count) { return Head(0, name).Count(count); }
  //A whole record.
  TOQBytes& Record(std::string_view name, std::string_view text, std::uint8_t type = 1, std::uint8_t reserved = 0);
  TOQBytes& Raw(std::string_view bytes) {
    Bytes.append(bytes);
    return *this;
  }
  std::string Bytes;
};

//The 27-byte worked example: folder A holding problem B with the text "(;)".
std::string WorkedExample();

//Load bytes into library through a memory stream.
void LoadBytes(TTOQFile& library, std::string_view bytes);

//The entry at a slash-separated path of names ("A/B"), or nil.
TGosItem* Find(const TTOQFile& library, std::string_view path);

//The text of a record as a string.
std::string Text(const TGosItem* record);

//The tree in one line: a folder as name{children}, a record as name=type/reserved:text, an entry
//of another kind as name<kind>; siblings separated by blanks.
std::string Outline(const TTOQFile& library);
