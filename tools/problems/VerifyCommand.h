#pragma once

#include <ostream>
#include <string>
#include <vector>

//Verify each file, print one line per problem and a total; the number of failures.
int VerifyFiles(const std::vector<std::string>& paths, std::ostream& out);
