/*
 * Runs the generate subcommand. It reads OUTDIR and the options, then handles each planned folder
 * in turn: it reseeds the generator, builds that folder's problems, writes each one as an SGF file
 * at ProblemPath and prints the folder's tally of kinds. The generator's stats build up over every
 * folder handled and are printed once at the end. Returns 2 on a bad or missing argument,
 * otherwise 0.
 */
#include "GenerateCommand.h"

#include "Generator.h"
#include "SgfWriter.h"

#include <filesystem>
#include <fstream>
#include <iomanip>

int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string root;
  std::uint32_t seed = 20240601;
  int count = 100;
  int attempts = 40000;
  std::string only;  // one folder alone, while working on its catalogue
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option given as the last argument has no value. It skips its own branch and, because it
    // starts with '-', is reported as unknown.
    const bool hasValue = i + 1 < args.size();
    if (a == "--seed" && hasValue)
      seed = static_cast<std::uint32_t>(std::stoul(args[++i]));
    else if (a == "--count" && hasValue)
      count = std::stoi(args[++i]);
    else if (a == "--attempts" && hasValue)
      attempts = std::stoi(args[++i]);
    else if (a == "--only" && hasValue)
      only = args[++i];
    else if (root.empty() && a[0] != '-')
      root = a;
    else {
      // A second argument that is not an option also lands here, because only the first one
      // becomes root.
      err << "unknown argument " << a << '\n';
      return 2;
    }
  }
  if (root.empty()) {
    err << "usage: tovik-problems generate OUTDIR [--seed N] [--count N] [--attempts N] [--only FOLDER]\n";
    return 2;
  }

  // Each folder draws from a random stream of its own, so that one can be made again alone.
  const TFolderPlan plans[] = {
      {TFolder::Capture, "吃子练习", count, count / 12, 16, seed + 2},
      {TFolder::Basic, "死活入门", count, 0, 14, seed + 1},
      {TFolder::Advanced, "死活提高", count, 0, 14, seed},
  };
  TGenerator generator(seed);
  int written = 0;
  for (const TFolderPlan& plan : plans) {
    if (!only.empty() && only != plan.Name)
      continue;
    // The seed given to the constructor is replaced here before any drawing. The seen keys are
    // cleared, but the stats are kept.
    generator.Restart(plan.Seed);
    out << plan.Name << ":\n" << std::flush;
    const std::vector<TGenerated> problems = generator.Folder(plan, attempts, out);
    // The directory is taken from the first problem's path, so it always matches the layout
    // ProblemPath gives every number.
    const std::filesystem::path dir = std::filesystem::path(ProblemPath(root, plan.Name, 1)).parent_path();
    std::filesystem::create_directories(dir);
    std::map<std::string, int> kinds;
    for (std::size_t i = 0; i < problems.size(); ++i) {
      // Binary mode writes the SGF's newlines as they are, with no line-ending translation.
      // Problem numbers start at 1.
      std::ofstream file(ProblemPath(root, plan.Name, static_cast<int>(i) + 1), std::ios::binary);
      file << WriteSgf(problems[i].Problem);
      out << "    第" << i + 1 << "题 " << problems[i].Kind << '\n';
      ++kinds[problems[i].Kind];
      ++written;
    }
    out << "  " << problems.size() << " problems:";
    for (const auto& [kind, n] : kinds)
      out << ' ' << kind << ' ' << n;
    out << '\n';
  }
  const TGeneratorStats& s = generator.Stats();
  out << written << " problems written; " << s.Candidates << " candidates, " << s.Duplicates << " duplicates, "
      << s.Rejected << " rejected; " << s.Nodes << " positions searched in " << std::fixed << std::setprecision(1)
      << s.Seconds << " s; largest area " << s.LargestArea << " points\n";
  out << "reasons for rejection:\n";
  for (const auto& [why, n] : s.Reasons)
    out << "  " << n << "  " << why << '\n';
  return 0;
}
