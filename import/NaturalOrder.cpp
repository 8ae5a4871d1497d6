#include "NaturalOrder.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

int NaturalCompare(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  // Up to a difference both names hold the same characters, so a second byte of a GBK
  // character stands at the same place in both.
  bool second = false;
  while (i < a.size() && j < b.size()) {
    if (!second && IsDigit(a[i]) && IsDigit(b[j])) {
      // Compare the runs as numbers of any length: skip leading zeros, then the longer run is
      // the larger number, and runs of equal length compare digit by digit.
      while (i < a.size() && a[i] == '0')
        ++i;
      while (j < b.size() && b[j] == '0')
        ++j;
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && IsDigit(a[ei]))
        ++ei;
      while (ej < b.size() && IsDigit(b[ej]))
        ++ej;
      if (ei - i != ej - j)
        return ei - i < ej - j ? -1 : 1;
      const int c = a.substr(i, ei - i).compare(b.substr(j, ej - j));
      if (c != 0)
        return c;
      i = ei;
      j = ej;
      continue;
    }
    const auto x = static_cast<unsigned char>(second ? a[i] : Fold(a[i]));
    const auto y = static_cast<unsigned char>(second ? b[j] : Fold(b[j]));
    if (x != y)
      return x < y ? -1 : 1;
    second = !second && x >= 0x81;
    ++i;
    ++j;
  }
  if (i < a.size())
    return 1;
  if (j < b.size())
    return -1;
  return 0;
}

bool NaturalLess(std::string_view a, std::string_view b) {
  const int c = NaturalCompare(a, b);
  return c != 0 ? c < 0 : a < b;
}
