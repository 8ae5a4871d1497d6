// Records that the built-in library once shipped with wrong answers, and the positions in them
// whose fate shows the fault: the verifier must reject every one of these records.
#include "TestPosition.h"
#include "Verifier.h"

#include <gtest/gtest.h>

namespace {

// 白先杀: the record kills with W ar, B bs, W es, but after W ar Black gives up as and lives.
constexpr std::string_view kSacrificeLives = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[br][cr][dr][er][fr][gr][as][cs][gs]
AW[ep][fp][gp][aq][bq][cq][dq][eq][gq][hq][hr][hs]
C[白先杀]
(;W[ar];B[bs];W[es]KEY[])(;W[ds];B[ar])(;W[es];B[ar])(;W[fs];B[ar])))";

// 黑先杀: after B fb, White answers ba and keeps eyes at aa and ca.
constexpr std::string_view kTwoEyesAtTheEdge = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[ga][gb][ac][bc][cc][gc][cd][ed][fd][gd][ce][de][ee]
AW[da][fa][ab][bb][cb][db][eb][dc][ec][fc]
C[黑先杀]
(;B[fb];W[ea];B[ba]KEY[])(;B[ca];W[fb])(;B[dd];W[fb])(;B[ba];W[fb])))";

// 白先杀: after W bf, Black answers ab and gives up af; ac and aa become two eyes.
constexpr std::string_view kGivesUpAStone = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[ba][bb][bc][ad][bd][cd][ce][af][cf]
AW[ca][cb][cc][dc][ec][ed][de][ee][df][ag][bg][cg][dg]
C[白先杀]
(;W[bf];B[ae];W[ab]KEY[])(;W[be];B[bf])(;W[ae];B[bf])(;W[ac];B[bf])))";

// 黑先吃白: after B sp White connects at rs, and Black's capture at sr is retaken at sq.
constexpr std::string_view kCaptureIsKo = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[rp][rq][qr]
AW[po][qo][ro][so][pp][pq][sq][pr][rr][ps][qs][ss]
C[黑先吃白]
(;B[sp]KEY[])(;B[qp];W[qq])(;B[qq];W[qp])))";

// 黑先吃白: the "wrong" B aq, answered by the record's W br, still captures. And the white
// string from bm to cp, which the problem takes for a wall, is in atari at bl.
constexpr std::string_view kSlowCapture = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[am][cm][co][eo][ap][dp][ep][bq][cq][eq][ds]
AW[bm][dm][em][an][bn][en][bo][bp][cp][ar][cr][er][es]
C[黑先吃白]
(;B[br]KEY[])(;B[bs];W[br])(;B[as];W[br])(;B[aq];W[br])))";

// 白先吃黑 in the upper right corner: White's qa nets ra and sa. If Black answers rc, putting sc
// in atari, White's rb leaves sb to Black, who takes sc there; White then takes ra, sa and sb
// at sc, and Black's take-back at sb wins back sc alone: ra and sa stay captured.
constexpr std::string_view kTakeBackElsewhere = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[oa][ra][sa][ob][oc][pc][od][pd][qd][rd][sd]
AW[qb][qc][sc]
C[白先吃黑]
(;W[qa]KEY[])(;W[pa];B[qa])(;W[rb];B[qa])(;W[pb];B[pa])))";

// 白先吃黑: the black stones escape by taking the white string from ad to ag, which has only
// ah left on the open board.
constexpr std::string_view kWallInAtari = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[ea][ab][cb][db][eb][ac][bd][cd][be][bf][ef][bg][dg][eg]
AW[bc][cc][dc][ec][ad][dd][ed][ae][ce][de][ee][af][cf][ag][cg]
C[白先吃黑]
(;W[bb]KEY[])(;W[ba];B[bb])(;W[aa];B[bb])))";

// 白先杀: the black group has no second eye even if Black moves first.
constexpr std::string_view kDeadBeforeMoving = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[ha][ia][ma][ib][jb][kb][lb][mb]
AW[ga][ka][la][na][gb][nb][gc][hc][ic][jc][kc][lc][mc][nc]
C[白先杀]
;W[hb]KEY[]))";

// 白先活: White's only life is a seki, and the comment does not say so.
constexpr std::string_view kUnnamedSeki = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[fa][la][eb][fb][hb][jb][lb][ec][lc][ed][fd][gd][hd][id][jd][kd][ld]
AW[ga][ka][gb][kb][gc][ic][jc][kc]
C[白先活]
(;W[hc];B[ib];W[ia]KEY[])(;W[ha];B[hc])(;W[ib];B[hc])(;W[ja];B[hc])))";

}  // namespace

TEST(LibraryCases, WrongRecordsAreRejected) {
  struct Row {
    const char* name;
    std::string_view sgf;
    std::string_view error;  // a part of the message
  };
  const Row rows[] = {
      {"sacrifice that lives", kSacrificeLives, "the first player cannot win"},
      {"two eyes at the edge", kTwoEyesAtTheEdge, "the first player cannot win"},
      {"gives up a stone", kGivesUpAStone, "the first player cannot win"},
      {"capture that is a ko", kCaptureIsKo, "sp leads to a ko"},
      {"slow capture", kSlowCapture, "the wall string at bm has one liberty on the open board"},
      {"wall in atari", kWallInAtari, "the wall string at ad has one liberty on the open board"},
      {"dead before moving", kDeadBeforeMoving, "decided before the first move"},
      {"seki without a word", kUnnamedSeki, "lives only in seki"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TVerifyReport report = VerifyProblem(r.sgf);
    EXPECT_FALSE(report.Ok);
    EXPECT_NE(report.Error.find(r.error), std::string::npos) << report.Error;
  }
}

TEST(LibraryCases, DefenderLivesByGivingUpStones) {
  TTestPosition edge(kSacrificeLives, kWhite, TAim::Kill);
  ASSERT_TRUE(edge.Ok) << edge.Why;
  EXPECT_EQ(edge.Move("W ar B es"), TOutcome::Win);
  EXPECT_EQ(edge.Move("W ar B bs"), TOutcome::Loss);  // the record's reply dies to W es

  TTestPosition corner(kTwoEyesAtTheEdge, kBlack, TAim::Kill);
  EXPECT_EQ(corner.Move("B fb W ba"), TOutcome::Win);

  TTestPosition side(kGivesUpAStone, kWhite, TAim::Kill);
  EXPECT_EQ(side.Move("W bf B ab"), TOutcome::Win);
}

TEST(LibraryCases, CapturesJudgedByTheirEnd) {
  TTestPosition ko(kCaptureIsKo, kBlack, TAim::Capture);
  ASSERT_TRUE(ko.Ok) << ko.Why;
  EXPECT_EQ(ko.Move("B sp"), TOutcome::Ko);

  TTestPosition slow(kSlowCapture, kBlack, TAim::Capture);
  EXPECT_EQ(slow.ToMove("B aq W br", kBlack), TOutcome::Win);
  // White's better answer is dr, joining cr to the wall: taking ar is then a ko.
  EXPECT_EQ(slow.Move("B aq"), TOutcome::Ko);
  EXPECT_EQ(slow.Move("B br"), TOutcome::Win);

  // A take-back that regains none of the target's points leaves the target captured.
  TTestPosition elsewhere(kTakeBackElsewhere, kWhite, TAim::Capture);
  ASSERT_TRUE(elsewhere.Ok) << elsewhere.Why;
  EXPECT_EQ(elsewhere.Move("W qa B rc W rb B sb W sc"), TOutcome::Win);
  EXPECT_EQ(elsewhere.Move("W qa"), TOutcome::Win);
}

TEST(LibraryCases, DeadBeforeMoving) {
  TTestPosition p(kDeadBeforeMoving, kWhite, TAim::Kill);
  ASSERT_TRUE(p.Ok) << p.Why;
  EXPECT_EQ(p.ToMove("", kBlack), TOutcome::Loss);
}

TEST(LibraryCases, LifeOnlyInSeki) {
  TTestPosition withSeki(kUnnamedSeki, kBlack, TAim::Kill);
  ASSERT_TRUE(withSeki.Ok) << withSeki.Why;
  EXPECT_EQ(withSeki.ToMove("", kWhite), TOutcome::Win);
  TTestPosition outright(kUnnamedSeki, kBlack, TAim::Kill, false);
  EXPECT_EQ(outright.ToMove("", kWhite), TOutcome::Loss);
}
