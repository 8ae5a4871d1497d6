#pragma once

// The generator of the built-in library: draws candidates from the catalogue, keeps those
// that make problems, drops duplicates, grades them and lays out each folder.

#include "Catalogue.h"
#include "TreeBuilder.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TGenerated {
  TCandidate Candidate;
  TProblem Problem;   // in the catalogue's frame, before turning and recolouring
  std::string Kind;   // what a learner practises with it, for the report
  double Difficulty = 0;
  int EmptyPoints = 0;        // playable points of the area
};

struct TFolderPlan {
  TFolder Folder;
  std::string Name;       // "吃子练习" ...
  int Count = 100;
  int Marking = 0;        // point-marking problems at its start
  int MaxPerKind = 14;    // so that no single kind fills the folder
  std::uint32_t Seed = 0; // of the folder's own random stream
};

struct TGeneratorStats {
  int Candidates = 0;
  int Duplicates = 0;
  int Rejected = 0;
  int Kept = 0;
  std::uint64_t Nodes = 0;
  double Seconds = 0;
  int LargestArea = 0;           // playable points of the largest problem solved
  std::map<std::string, int> Reasons;  // why candidates were rejected
};

class TGenerator {
public:
  explicit TGenerator(std::uint32_t seed);

  //Problems for one folder, graded from easy to harder, already turned and recoloured.
  //Progress goes to log. Fewer than planned when the attempts run out.
  std::vector<TGenerated> Folder(const TFolderPlan& plan, int attempts, std::ostream& log);

  //Start the random stream again from seed and forget the candidates seen; the stats stay.
  void Restart(std::uint32_t seed);

  const TGeneratorStats& Stats() const { return FStats; }

private:
  bool Accept(const TCandidate& cand, TFolder folder, TGenerated& out);
  bool Make(const TCandidate& cand, TFolder folder, TGenerated& out, std::string& why);
  void Simplify(TGenerated& g, TFolder folder);
  std::string Classify(const TCandidate& cand, const TBuildResult& built) const;
  void Present(std::vector<TGenerated>& problems);

  TRandom FRandom;
  TGeneratorStats FStats;
  std::map<std::string, bool> FSeen;  // canonical keys of every candidate tried
};

//Where a folder's n-th problem goes: "<root>/习题训练/<folder>/第<n>题.sgf".
std::string ProblemPath(const std::string& root, const std::string& folder, int number);
