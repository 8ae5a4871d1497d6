/*
 * Runs VerifyProblem over a list of files, reading each whole in binary and timing each check. It
 * prints an ok line with the summary and milliseconds, or a FAIL line with the error, then a total
 * line, and returns the count of failures.
 */
#include "Verifier.h"

#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>

int VerifyFiles(const std::vector<std::string>& paths, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  int failed = 0;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto t0 = std::chrono::steady_clock::now();
    TVerifyReport report;
    // A file that cannot be opened leaves the stream failed; it counts as a failure without being
    // verified.
    if (!in)
      report.Error = "cannot read the file";
    else
      report = VerifyProblem(text.str());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (report.Ok) {
      out << "ok    " << path << "  " << report.Summary << "  (" << std::fixed << std::setprecision(0) << ms
          << " ms)\n";
    } else {
      ++failed;
      out << "FAIL  " << path << "  " << report.Error << '\n';
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out << paths.size() << " problems, " << paths.size() - failed << " verified, " << failed << " failed, "
      << std::fixed << std::setprecision(1) << seconds << " s\n";
  return failed;
}
