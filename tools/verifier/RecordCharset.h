#pragma once

// Record text in the character set the record declares, as the trainer reads it.

#include <string>
#include <string_view>

//Convert bytes from the character set a root's CA names to UTF-8: UTF-8 as it is; GB2312, GBK,
//GB18030 and their aliases as GB18030, which holds them all; without CA, well-formed UTF-8 as
//UTF-8 and anything else as GB18030; any other name as the C library knows it. False, with the
//reason, when the bytes are not in that character set or the name is unknown.
bool DecodeRecordText(std::string_view bytes, std::string_view charset, std::string& utf8, std::string& why);
