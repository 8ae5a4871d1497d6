#include "Generator.h"

#include "SgfWriter.h"
#include "SolverBoard.h"
#include "Symmetry.h"
#include "Verifier.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>

namespace {

// The library is verified again in every test run, with sanitizers too: a problem whose proof
// takes more positions than this costs more time there than it is worth.
constexpr std::uint64_t kVerifierNodes = 500'000;

bool FirstMoveIsThrowIn(const TBuildResult& built, const TFullBoard& board, std::uint8_t solver) {
  // The first player's first stone is taken at once by the opponent's answer.
  if (built.MainLine.size() < 3)
    return false;
  const TArea& area = built.Area;
  TSolverBoard b(area, board);
  TMoveInfo info;
  if (!b.Play(built.MainLine[0], solver, &info))
    return false;
  const int first = built.MainLine[0];
  if (b.Liberties(first) != 1)
    return false;
  if (!b.Play(built.MainLine[1], Opponent(solver), &info))
    return false;
  return b.At(first) == kEmpty;
}


bool NextToTarget(const TSolverBoard& b, int cell) {
  const TArea& area = b.Area();
  for (int n : b.Neighbours(cell))
    if (b.At(n) == area.Defender && area.InRegion[n]) {
      TStringScan scan;
      b.Scan(n, scan);
      for (int c : area.Region)
        if (scan.Stones[c] && area.Target[c])
          return true;
    }
  return false;
}

// An attacker's string inside the area next to a target, itself short of liberties.
bool InRace(const TSolverBoard& b) {
  const TArea& area = b.Area();
  const int targetLiberties = b.TargetLiberties();
  if (targetLiberties < 2)
    return false;
  for (int cell : area.Region) {
    if (b.At(cell) != area.Attacker)
      continue;
    TStringScan scan;
    b.Scan(cell, scan);
    if (scan.Immortal || scan.LibertyCount > targetLiberties)
      continue;
    for (int c : area.Region)
      if (scan.Stones[c])
        for (int n : b.Neighbours(c))
          if (area.Target[n])
            return true;
  }
  return false;
}

}  // namespace

TGenerator::TGenerator(std::uint32_t seed) : FRandom(seed) {}

void TGenerator::Restart(std::uint32_t seed) {
  FRandom.seed(seed);
  FSeen.clear();
}

std::string TGenerator::Classify(const TCandidate& cand, const TBuildResult& built) const {
  const bool throwIn = FirstMoveIsThrowIn(built, cand.Board, cand.Solver);
  if (cand.Task == TTask::Capture) {
    const TSolverBoard start(built.Area, cand.Board);
    TSolverBoard b = start;
    TMoveInfo info;
    b.Play(built.MainLine[0], cand.Solver, &info);
    if (info.TargetCaptured)
      return "提子";
    if (throwIn)
      return "倒扑";
    const int ataris = b.TargetStringsInAtari();
    if (ataris >= 2)
      return "双打吃";
    // A ladder: atari, the target runs out to two liberties, atari again, at least twice.
    int ladderSteps = 0;
    bool connectAndDie = false;
    TSolverBoard line = start;
    for (std::size_t i = 0; i + 1 < built.MainLine.size(); i += 2) {
      line.Play(built.MainLine[i], cand.Solver);
      if (line.TargetStringsInAtari() == 0)
        break;
      line.Play(built.MainLine[i + 1], Opponent(cand.Solver));
      const int liberties = line.TargetLiberties();
      if (i == 0 && liberties == 1)
        connectAndDie = true;
      if (liberties == 2)
        ++ladderSteps;
    }
    if (ladderSteps >= 2)
      return "征子";
    if (connectAndDie)
      return "接不归";
    if (ataris == 1)
      return "打吃";
    if (!NextToTarget(start, built.MainLine[0]))
      return "枷吃";
    if (InRace(start))
      return "对杀";
    return "紧气";
  }
  const char* verb = cand.Task == TTask::Live ? "活" : "杀";
  if (throwIn)
    return std::string("扑") + verb;
  return cand.Family + verb;
}

bool TGenerator::Accept(const TCandidate& cand, TFolder folder, TGenerated& out) {
  ++FStats.Candidates;
  if (!LegalPosition(cand.Board)) {
    ++FStats.Rejected;
    ++FStats.Reasons["a string without liberties"];
    return false;
  }
  const std::string key = cand.Marking ? "M" + CanonicalKey(cand.Board, kBlack, TTask::Capture) +
                                             std::to_string(static_cast<int>(cand.MarkTask))
                                       : CanonicalKey(cand.Board, cand.Solver, cand.Task);
  if (FSeen.count(key)) {
    ++FStats.Duplicates;
    return false;
  }
  FSeen[key] = true;
  std::string why;
  if (!Make(cand, folder, out, why)) {
    ++FStats.Rejected;
    ++FStats.Reasons[why.substr(0, why.find(" (after"))];
    return false;
  }
  ++FStats.Kept;
  FStats.LargestArea = std::max(FStats.LargestArea, out.EmptyPoints);
  return true;
}

bool TGenerator::Make(const TCandidate& cand, TFolder folder, TGenerated& out, std::string& why) {
  out = TGenerated{};
  out.Candidate = cand;
  if (cand.Marking) {
    const std::vector<TGoPos> points = MarkingPoints(cand.Board, cand.MarkTask);
    if (points.empty() || points.size() > 9) {
      why = "marking: too few or too many points";
      return false;
    }
    out.Problem.Board = cand.Board;
    out.Problem.Marking = true;
    out.Problem.Comment = MarkingText(cand.MarkTask);
    out.Problem.Answer = points;
    out.Kind = cand.Family;
    out.Difficulty = static_cast<double>(points.size()) / 4;
    return true;
  }

  TBuildOptions options;
  options.NodeBudget = cand.Budget;
  if (folder == TFolder::Basic)
    options.MaxPlies = 9;
  TBuildResult built;
  const bool ok = BuildTree(cand.Board, cand.Solver, cand.Task, options, built, why);
  FStats.Nodes += built.Nodes;
  if (!ok)
    return false;
  // The basic folder wants short answers, the advanced one some reading.
  const int mainLine = static_cast<int>(built.MainLine.size());
  if ((folder == TFolder::Basic && mainLine > 5) || (folder == TFolder::Advanced && mainLine < 3)) {
    why = "depth does not fit the folder";
    return false;
  }
  // A group in atari from the start asks for a capture, not for reading its eye space.
  if (folder != TFolder::Capture && TSolverBoard(built.Area, cand.Board).TargetStringsInAtari() > 0) {
    why = "the group is in atari from the start";
    return false;
  }
  out.Problem = built.Problem;
  out.Kind = Classify(cand, built);
  for (int cell : built.Area.Region)
    if (cand.Board.At(built.Area.ColOf(cell), built.Area.RowOf(cell)) == kEmpty)
      ++out.EmptyPoints;
  out.Difficulty = 3.0 * mainLine + built.CorrectEnds + built.Defences + 2.0 * built.Tempting +
                   0.5 * std::log2(1.0 + static_cast<double>(built.Nodes));
  return true;
}

void TGenerator::Simplify(TGenerated& g, TFolder folder) {
  // Take away every stone the motif does without, so that the learner sees it plainly.
  TArea area;
  std::string why;
  const TCandidate& cand = g.Candidate;
  if (cand.Marking || !BuildArea(cand.Board, AttackerOf(cand.Solver, cand.Task), GoalOf(cand.Task), area, why))
    return;
  for (bool smaller = true; smaller;) {
    smaller = false;
    std::vector<int> stones;
    for (int cell : area.Region)
      if (g.Candidate.Board.At(area.ColOf(cell), area.RowOf(cell)) != kEmpty)
        stones.push_back(cell);
    std::shuffle(stones.begin(), stones.end(), FRandom);
    for (int cell : stones) {
      TCandidate trial = g.Candidate;
      trial.Board.Set(area.ColOf(cell), area.RowOf(cell), kEmpty);
      const std::string key = CanonicalKey(trial.Board, trial.Solver, trial.Task);
      TGenerated smallerOne;
      if (FSeen.count(key) || !LegalPosition(trial.Board) || !Make(trial, folder, smallerOne, why) ||
          smallerOne.Kind != g.Kind)
        continue;
      FSeen[key] = true;
      g = smallerOne;
      smaller = true;
      break;
    }
  }
}

std::vector<TGenerated> TGenerator::Folder(const TFolderPlan& plan, int attempts, std::ostream& log) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<TGenerated> marking;
  std::vector<TGenerated> pool;
  std::vector<std::pair<TCandidate, std::string>> seeds;  // kept candidates and their kinds, to vary
  std::map<std::string, int> perKind;
  for (int i = 0; i < attempts && static_cast<int>(pool.size()) < plan.Count * 3; ++i) {
    TCandidate cand;
    const bool wantMarking = static_cast<int>(marking.size()) < plan.Marking;
    if (!seeds.empty() && i % 2 == 1) {
      // Vary the rare kinds most, so that the common ones do not crowd them out.
      std::vector<double> weights;
      for (const auto& [seed, kind] : seeds)
        weights.push_back(1.0 / (static_cast<double>(perKind[kind]) * perKind[kind]));
      std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
      cand = Vary(seeds[pick(FRandom)].first, FRandom);
    } else if (plan.Folder == TFolder::Capture) {
      cand = wantMarking && i % 4 == 0 ? DrawMarking(FRandom) : DrawCapture(FRandom);
    } else {
      cand = DrawLifeDeath(plan.Folder, FRandom);
    }
    TGenerated g;
    if (!Accept(cand, plan.Folder, g))
      continue;
    if (g.Problem.Marking) {
      if (wantMarking)
        marking.push_back(g);
      continue;
    }
    seeds.emplace_back(cand, g.Kind);
    ++perKind[g.Kind];
    pool.push_back(g);
    if (pool.size() % 20 == 0)
      log << "  " << plan.Name << ": " << pool.size() << " kept of " << i + 1 << " drawn\n" << std::flush;
  }

  log << "  found:";
  for (const auto& [kind, n] : perKind)
    log << ' ' << kind << ' ' << n;
  log << '\n';

  // Only what the separate verifier proves ships: it shares no model with the solver, so a
  // problem both agree on is one whose goal no single model got wrong.
  const auto proved = [&](TGenerated& g) {
    if (plan.Folder == TFolder::Capture && !g.Problem.Marking)
      Simplify(g, plan.Folder);
    const TVerifyReport report = VerifyProblem(WriteSgf(g.Problem));
    if (report.Ok && report.Nodes <= kVerifierNodes)
      return true;
    ++FStats.Rejected;
    ++FStats.Reasons[report.Ok ? "the separate verifier needs too long to prove it"
                               : "the separate verifier does not prove it"];
    log << "  not proved by the verifier (" << g.Kind << "): "
        << (report.Ok ? std::to_string(report.Nodes) + " positions" : report.Error) << '\n' << std::flush;
    return false;
  };
  std::erase_if(marking, [&](TGenerated& g) { return !proved(g); });

  // Variety first: no kind beyond its share, the easiest of each kind preferred.
  std::stable_sort(pool.begin(), pool.end(),
                   [](const TGenerated& a, const TGenerated& b) { return a.Difficulty < b.Difficulty; });
  std::vector<TGenerated> chosen;
  std::map<std::string, int> taken;
  const int wanted = plan.Count - static_cast<int>(marking.size());
  // Past the caps, the folder is filled up with what is left, easiest first.
  for (int cap = 1; cap <= plan.MaxPerKind * 8 && static_cast<int>(chosen.size()) < wanted; ++cap)
    for (TGenerated& g : pool) {
      if (static_cast<int>(chosen.size()) >= wanted)
        break;
      if (g.Kind.empty() || taken[g.Kind] >= cap)
        continue;
      const bool ok = proved(g);
      if (ok) {
        ++taken[g.Kind];
        chosen.push_back(g);
      }
      g.Kind.clear();  // taken, or tried in vain
    }
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const TGenerated& a, const TGenerated& b) { return a.Difficulty < b.Difficulty; });
  std::stable_sort(marking.begin(), marking.end(),
                   [](const TGenerated& a, const TGenerated& b) { return a.Difficulty < b.Difficulty; });
  std::vector<TGenerated> folder = marking;
  folder.insert(folder.end(), chosen.begin(), chosen.end());
  Present(folder);
  FStats.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return folder;
}

void TGenerator::Present(std::vector<TGenerated>& problems) {
  // Turn each problem to another corner or side and swap colours now and then, never
  // showing two problems in a row the same way round.
  int last = -1;
  for (TGenerated& g : problems) {
    int way;
    do
      way = std::uniform_int_distribution<int>(0, 2 * kSymmetries - 1)(FRandom);
    while (way == last);
    last = way;
    g.Problem = MapProblem(g.Problem, way % kSymmetries, way >= kSymmetries);
  }
}

std::string ProblemPath(const std::string& root, const std::string& folder, int number) {
  return root + "/习题训练/" + folder + "/第" + std::to_string(number) + "题.sgf";
}
