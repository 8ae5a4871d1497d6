#pragma once

#include <string_view>

//Natural order of GBK names (as the library stores them): runs of digits compare by their numeric
//value ("2" before "10", "007" equal to "7"), ASCII letters without regard to case, and Chinese
//characters in GBK order, which for the common characters is pinyin order, as Chinese Windows
//sorts them. The second byte of a GBK character is never taken for a letter or a digit.
//Answers <0, 0 or >0; no locale involved.
int NaturalCompare(std::string_view a, std::string_view b);

//NaturalCompare, with byte order deciding between names it finds equal: a total order, so
//sorting by it gives the same sequence on every machine.
bool NaturalLess(std::string_view a, std::string_view b);
