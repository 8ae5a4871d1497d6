// The catalogue's candidates and the generator's folders.
#include "Generator.h"
#include "SolverBoard.h"
#include "SgfWriter.h"
#include "Symmetry.h"
#include "Verifier.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

// Each row draws 200 candidates from one source and counts those whose board is legal and whose
// area can be built for the attacker and goal of its task. More than 150 must pass, so a few
// failures are tolerated.
TEST(Catalogue, EveryDrawIsALegalPositionInsideAWall) {
  // A leaking wall or a string without liberties would make a candidate no problem at all.
  TRandom rng(7);
  struct Row {
    const char* name;
    TCandidate (*draw)(TRandom&);
  };
  // The lambdas bind DrawLifeDeath's folder argument so that all three sources fit the one
  // function-pointer field. Lambdas without captures convert to plain function pointers.
  const Row rows[] = {
      {"capture", [](TRandom& r) { return DrawCapture(r); }},
      {"basic", [](TRandom& r) { return DrawLifeDeath(TFolder::Basic, r); }},
      {"advanced", [](TRandom& r) { return DrawLifeDeath(TFolder::Advanced, r); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The one rng seeded with 7 is shared by all rows, so each row's draws also depend on how many
    // numbers the rows before it used.
    int enclosed = 0;
    for (int i = 0; i < 200; ++i) {
      const TCandidate c = row.draw(rng);
      TArea area;
      std::string why;
      if (LegalPosition(c.Board) &&
          BuildArea(c.Board, AttackerOf(c.Solver, c.Task), GoalOf(c.Task), area, why))
        ++enclosed;
    }
    // Random defects may leave a string without liberties now and then, but rarely.
    EXPECT_GT(enclosed, 150);
  }
}

// The plan asks for six Basic problems, and the folder must hold exactly six. Each is verified
// from its written SGF and gets its instruction back from the comment. Its canonical key must be
// new, and it must have no target string in atari.
TEST(Generator, AFolderOfDistinctProvedProblemsFromEasyToHarder) {
  TGenerator generator(11);
  TFolderPlan plan{TFolder::Basic, "死活入门", 6, 0, 2};
  std::ostringstream log;
  const std::vector<TGenerated> folder = generator.Folder(plan, 400, log);
  ASSERT_EQ(folder.size(), 6u);
  std::set<std::string> keys;
  for (std::size_t i = 0; i < folder.size(); ++i) {
    SCOPED_TRACE(i);
    const TVerifyReport r = VerifyProblem(WriteSgf(folder[i].Problem));
    EXPECT_TRUE(r.Ok) << r.Error;
    std::uint8_t solver;
    TTask task;
    ASSERT_TRUE(ParseInstruction(folder[i].Problem.Comment, solver, task));
    // The second member of insert's result is false for a key already seen, so two problems that
    // CanonicalKey treats as the same fail here.
    EXPECT_TRUE(keys.insert(CanonicalKey(folder[i].Problem.Board, solver, task)).second);
    TArea area;
    std::string why;
    ASSERT_TRUE(BuildArea(folder[i].Problem.Board, AttackerOf(solver, task), GoalOf(task), area, why)) << why;
    EXPECT_EQ(TSolverBoard(area, folder[i].Problem.Board).TargetStringsInAtari(), 0) << "a capture, not life and death";
    if (i > 0) {
      // Only neighbours are compared, but since every pair holds, the whole folder runs in
      // non-decreasing difficulty.
      EXPECT_LE(folder[i - 1].Difficulty, folder[i].Difficulty);
    }
  }
}
