#pragma once

// The built-in problems the verifier does not prove yet (data/unproved.txt), read by the
// library's tests.

#include <fstream>
#include <map>
#include <string>

//The problems listed in the file at path, as "folder/name" → why; empty when it cannot be read.
inline std::map<std::string, std::string> ReadUnprovedList(const std::string& path) {
  std::map<std::string, std::string> list;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    const std::size_t tab = line.find('\t');
    list[line.substr(0, tab)] = tab == std::string::npos ? std::string() : line.substr(tab + 1);
  }
  return list;
}
