#pragma once

// Record and library texts are raw bytes; only the view decodes them, here.

#include <QString>

#include <string_view>

//Whether a record's CA value names UTF-8.
bool NamesUtf8(std::string_view charset);

//Decode bytes as UTF-8 when charset (a record's CA value) names UTF-8, else as GB18030, which
//reads GB2312 and GBK alike.
QString DecodeText(std::string_view bytes, std::string_view charset = {});

//Library names and texts are GBK bytes; this is how the window shows them.
inline QString GbkText(std::string_view bytes) {
  return DecodeText(bytes);
}
