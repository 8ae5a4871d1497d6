#include "ProofSearch.h"

#include "PlainLife.h"

#include <algorithm>
#include <climits>

namespace {

// No built-in problem needs lines this long; a search that would is given up as unknown.
constexpr int kMaxDepth = 64;
// Positions the search of one problem may visit before it gives up: a few seconds.
constexpr std::uint64_t kBudget = 3'000'000;
// A move value beside the three of a position: the move may not be played.
constexpr int kIllegal = 3;
// In place of a move: judge the position itself, or no move is known to try first.
constexpr int kNoMove = INT_MIN;

// Keys that tell apart the same stones with another side to move, after a pass, or with
// another ko master.
constexpr std::uint64_t kWhiteToMove = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kAfterPass = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kWhiteMaster = 0x165667B19E3779F9ull;
constexpr std::uint64_t kBlackMaster = 0x27D4EB2F165667C5ull;

std::uint8_t Other(std::uint8_t colour) {
  return colour == kBlack ? kWhite : kBlack;
}

// Whether the string on stone has two liberties that each touch a string of its colour
// holding a wall stone: whichever the opponent fills, the other joins it to the wall.
bool JoinsWallEitherWay(const TPlainBoard& board, int stone) {
  const std::uint8_t colour = board.At(stone);
  const TPlainSet string = board.StringAt(stone);
  TPlainSet counted;
  int links = 0;
  for (int cell = board.FirstCell(); cell < board.EndCell() && links < 2; ++cell) {
    if (!string[cell])
      continue;
    for (const int lib : board.Around(cell)) {
      if (board.At(lib) != kEmpty || counted[lib])
        continue;
      counted[lib] = true;
      for (const int n : board.Around(lib)) {
        bool wall = false;
        if (board.At(n) == colour && !string[n] && (board.StringAt(n, nullptr, &wall), wall)) {
          ++links;
          break;
        }
      }
    }
  }
  return links >= 2;
}

}  // namespace

TProofSearch::TProofSearch(const TProblemArea& area, bool sekiLives)
    : FArea(area), FSekiLives(sekiLives), FBudget(kBudget) {
  for (const TPlainSet& t : area.Targets)
    FTargetCells |= t;
  // The region may fall into pockets parted by the wall. A pocket without a stone that the
  // goal is about can never change its fate, as the wall between can never be captured: a
  // move there is as good as a pass, so the search leaves such pockets out.
  TPlainSet seen;
  for (const int first : area.Region) {
    if (seen[first])
      continue;
    std::vector<int> pocket{first};
    seen[first] = true;
    bool matters = false;
    for (std::size_t i = 0; i < pocket.size(); ++i) {
      const int cell = pocket[i];
      const std::uint8_t at = area.Board.At(cell);
      matters = matters || (area.Aim == TAim::Capture ? FTargetCells[cell] : at == area.Defender);
      for (const int n : area.Board.Around(cell))
        if (area.InRegion[n] && !seen[n]) {
          seen[n] = true;
          pocket.push_back(n);
        }
    }
    if (matters)
      FMoves.insert(FMoves.end(), pocket.begin(), pocket.end());
  }
  std::sort(FMoves.begin(), FMoves.end());
}

bool TProofSearch::Extend(TLine& line, std::uint8_t colour, int cell, TPlainMove* move) {
  if (cell == kPassMove) {
    line.Seen.push_back(line.Board.Hash());
    return true;
  }
  TPlainBoard next = line.Board;
  if (!next.Play(cell, colour, move))
    return false;
  for (const std::uint64_t seen : line.Seen)
    if (seen == next.Hash())
      return false;
  line.Board = next;
  line.Seen.push_back(next.Hash());
  return true;
}

TOutcome TProofSearch::Judge(const TLine& line, std::uint8_t toMove) {
  return Combine(line, toMove, kNoMove);
}

TOutcome TProofSearch::JudgeMove(const TLine& line, std::uint8_t mover, int cell) {
  return Combine(line, mover, cell);
}

// Being ko master only adds choices, so a side that wins without it wins with it too.
TOutcome TProofSearch::Combine(const TLine& line, std::uint8_t toMove, int move) {
  bool byKo = false;
  const TValue without = Solve(line, toMove, move, Other(toMove), byKo);
  if (without == kWin || (without == kLoss && !byKo))
    return without == kWin ? TOutcome::Win : TOutcome::Loss;
  const TValue with = Solve(line, toMove, move, toMove, byKo);
  if (with == kLoss)
    return TOutcome::Loss;
  if (without == kLoss && with == kWin)
    return TOutcome::Ko;
  return TOutcome::Unknown;
}

TProofSearch::TValue TProofSearch::Solve(const TLine& line, std::uint8_t toMove, int move, std::uint8_t master,
                                         bool& byKo) {
  FMaster = master;
  FPath = line.Seen;
  for (int depth = 1; depth <= kMaxDepth && FNodes < FBudget; ++depth) {
    int oldest = INT_MAX;
    byKo = false;
    const int v = move == kNoMove ? Search(line.Board, toMove, false, depth, oldest, byKo)
                                  : MoveValue(line.Board, toMove, false, move, depth, oldest, byKo);
    if (v == kWin || v == kLoss)
      return static_cast<TValue>(v);
  }
  return kOpen;
}

std::uint64_t TProofSearch::Key(const TPlainBoard& board, std::uint8_t toMove, bool afterPass, bool master) const {
  const std::uint64_t masterKey = !master ? 0 : FMaster == kWhite ? kWhiteMaster : kBlackMaster;
  return board.Hash() ^ (toMove == kWhite ? kWhiteToMove : 0) ^ (afterPass ? kAfterPass : 0) ^ masterKey;
}

bool TProofSearch::Settled(const TPlainBoard& board, std::uint8_t toMove, TValue& value) {
  // The test depends on the stones only, and every deepening meets the same boards again.
  auto [it, added] = FSettled.try_emplace(board.Hash(), kUnsettled);
  if (added)
    it->second = Decided(board);
  if (it->second == kUnsettled)
    return false;
  value = (toMove == FArea.Defender) == (it->second == kDefenderWins) ? kWin : kLoss;
  return true;
}

TProofSearch::TDecision TProofSearch::Decided(const TPlainBoard& board) const {
  const std::uint8_t d = FArea.Defender;
  const std::uint8_t a = FArea.Attacker;
  auto result = [](bool defenderWins) { return defenderWins ? kDefenderWins : kAttackerWins; };
  if (FArea.Aim == TAim::Capture) {
    // Each target string must hold a stone that can never be captured: joined to the wall,
    // sure to join it (the cheap tests first), or alive.
    std::vector<int> alive;
    for (const TPlainSet& target : FArea.Targets) {
      int stone = -1;
      for (const int cell : FMoves)
        if (target[cell] && board.At(cell) == d)
          stone = cell;
      if (stone < 0)
        return kUnsettled;
      bool wall = false;
      board.StringAt(stone, nullptr, &wall);
      if (!wall && !JoinsWallEitherWay(board, stone))
        alive.push_back(stone);
    }
    if (!alive.empty()) {
      const TPlainSet safe = SafeStones(board, d);
      for (const int stone : alive)
        if (!safe[stone])
          return kUnsettled;
    }
    return result(true);
  }

  bool defenderInside = false;
  for (const int cell : FMoves)
    defenderInside = defenderInside || board.At(cell) == d;
  if (!defenderInside)
    return result(false);
  {
    const TPlainSet safe = SafeStones(board, d);
    for (const int cell : FMoves)
      if (board.At(cell) == d && safe[cell])
        return result(true);
  }
  // Cheaply first: every point must touch an attacker's stone at all.
  for (const int cell : FMoves) {
    bool touches = board.At(cell) == a;
    for (const int n : board.Around(cell))
      touches = touches || board.At(n) == a;
    if (!touches)
      return kUnsettled;
  }
  // The stones each side holds for ever: strings joined to its wall.
  TPlainSet forever[3];
  for (int cell = board.FirstCell(); cell < board.EndCell(); ++cell) {
    const std::uint8_t c = board.At(cell);
    if ((c == kBlack || c == kWhite) && board.IsWall(cell) && !forever[c][cell])
      forever[c] |= board.StringAt(cell);
  }
  for (const int cell : FMoves) {
    if (forever[a][cell])
      continue;
    bool filled = false;
    for (const int n : board.Around(cell)) {
      if (forever[d][n])
        return kUnsettled;
      filled = filled || forever[a][n];
    }
    if (!filled)
      return kUnsettled;
  }
  return result(false);
}

TProofSearch::TValue TProofSearch::GameOver(const TPlainBoard& board, std::uint8_t toMove) const {
  bool defenderWins = true;
  if (FArea.Aim == TAim::Capture) {
    for (const TPlainSet& target : FArea.Targets) {
      bool there = false;
      for (const int cell : FMoves)
        there = there || (target[cell] && board.At(cell) == FArea.Defender);
      defenderWins = defenderWins && there;
    }
  } else {
    bool there = false;
    for (const int cell : FMoves)
      there = there || board.At(cell) == FArea.Defender;
    defenderWins = FSekiLives && there;
  }
  return (toMove == FArea.Defender) == defenderWins ? kWin : kLoss;
}

TProofSearch::TValue TProofSearch::MoveValue(const TPlainBoard& board, std::uint8_t toMove, bool afterPass, int move,
                                             int depth, int& oldestSeen, bool& byKo) {
  auto negate = [](int v) { return v == kWin ? kLoss : v == kLoss ? kWin : kOpen; };
  if (move == kPassMove) {
    if (afterPass)
      return GameOver(board, toMove);
    FPath.push_back(board.Hash());
    const TValue child = Search(board, Other(toMove), true, depth - 1, oldestSeen, byKo);
    FPath.pop_back();
    return negate(child);
  }
  TPlainBoard next = board;
  TPlainMove info;
  if (!next.Play(move, toMove, &info))
    return static_cast<TValue>(kIllegal);
  // The side that is not ko master may never repeat a board. The master may; doing so wins,
  // as the other side can then never bring the game to an end it could win.
  for (std::size_t i = 0; i < FPath.size(); ++i)
    if (FPath[i] == next.Hash()) {
      oldestSeen = std::min(oldestSeen, static_cast<int>(i));
      byKo = true;
      return toMove == FMaster ? kWin : static_cast<TValue>(kIllegal);
    }
  if (FArea.Aim == TAim::Capture && toMove == FArea.Attacker && (info.Captured & FTargetCells).any()) {
    // A capture must stay a capture. One the defender can take back at once as a ko counts
    // only for the ko master. When the defender can retake the place of its target by taking
    // the capturing stones, the game goes on; a take-back elsewhere leaves the target taken.
    byKo = byKo || info.KoShape;
    if (info.KoShape ? FMaster == toMove : info.TakeBack < 0 || !FTargetCells[info.TakeBack])
      return kWin;
  }
  FPath.push_back(next.Hash());
  const TValue child = Search(next, Other(toMove), false, depth - 1, oldestSeen, byKo);
  FPath.pop_back();
  return negate(child);
}

// The empty cells of the region, those where strings short of liberties are taken or saved
// first: a search finds its proofs sooner that way, and its results do not depend on the order.
std::vector<int> TProofSearch::Ordered(const TPlainBoard& board) const {
  std::array<int, kPlainCells> urgency{};
  TPlainSet seen;
  for (const int cell : FMoves) {
    if (board.At(cell) == kEmpty || seen[cell])
      continue;
    int liberties = 0;
    const TPlainSet string = board.StringAt(cell, &liberties);
    seen |= string;
    if (liberties > 3)
      continue;
    for (const int c : FMoves)
      if (string[c])
        for (const int n : board.Around(c))
          if (board.At(n) == kEmpty)
            urgency[n] = std::max(urgency[n], 4 - liberties);
  }
  std::vector<int> moves;
  for (int level = 3; level >= 0; --level)
    for (const int cell : FMoves)
      if (board.At(cell) == kEmpty && urgency[cell] == level)
        moves.push_back(cell);
  return moves;
}

TProofSearch::TValue TProofSearch::Search(const TPlainBoard& board, std::uint8_t toMove, bool afterPass, int depth,
                                          int& oldestSeen, bool& byKo) {
  if (++FNodes > FBudget)
    return kOpen;
  // A result found without any ko holds whoever is ko master, and is kept for both.
  const std::uint64_t anyMaster = Key(board, toMove, afterPass, false);
  const std::uint64_t thisMaster = Key(board, toMove, afterPass, true);
  int hint = kNoMove;
  int searched = -1;
  for (const std::uint64_t key : {anyMaster, thisMaster})
    if (const auto it = FTable.find(key); it != FTable.end()) {
      if (it->second.Value != kOpen) {
        byKo = byKo || key == thisMaster;
        return it->second.Value;
      }
      if (it->second.Depth > searched) {
        searched = it->second.Depth;
        hint = it->second.Best;
        if (key == thisMaster && searched >= depth)
          byKo = true;
      }
    }
  if (searched >= depth)
    return kOpen;
  TValue value;
  if (Settled(board, toMove, value)) {
    FTable[anyMaster] = TEntry{value, 0, kPassMove};
    return value;
  }
  if (depth <= 0)
    return kOpen;

  // A result that depends on boards seen before this position cannot be kept for it.
  const int here = static_cast<int>(FPath.size()) - 1;
  int oldest = INT_MAX;
  TValue result = kLoss;
  int best = kPassMove;
  bool lossByKo = false;  // some move was judged through a ko
  bool winByKo = false;
  auto consider = [&](int move) {
    bool ko = false;
    const int v = MoveValue(board, toMove, afterPass, move, depth, oldest, ko);
    if (v == kWin) {
      result = kWin;
      best = move;
      winByKo = ko;
      return true;
    }
    lossByKo = lossByKo || ko;
    if (v == kIllegal || v == kLoss)
      return false;
    if (result == kLoss)
      best = move;
    result = kOpen;
    return false;
  };
  // A move that won at this depth of another line often wins here too: try it early.
  const std::size_t ply = FPath.size();
  if (FKillers.size() <= ply)
    FKillers.resize(ply + 1, {kNoMove, kNoMove});
  const std::array<int, 2> killers = FKillers[ply];
  bool done = hint != kNoMove && consider(hint);
  for (const int killer : killers)
    if (!done && killer != kNoMove && killer != hint && killer != kPassMove && board.At(killer) == kEmpty)
      done = consider(killer);
  const std::vector<int> moves = Ordered(board);
  for (std::size_t i = 0; i < moves.size() && !done; ++i)
    if (moves[i] != hint && moves[i] != killers[0] && moves[i] != killers[1])
      done = consider(moves[i]);
  if (done && best != FKillers[ply][0]) {
    FKillers[ply][1] = FKillers[ply][0];
    FKillers[ply][0] = best;
  }
  if (!done && hint != kPassMove)
    consider(kPassMove);
  if (FNodes > FBudget)
    return kOpen;
  const bool ko = result == kWin ? winByKo : lossByKo;
  if (oldest >= here)
    FTable[ko ? thisMaster : anyMaster] =
        TEntry{result, static_cast<std::int16_t>(depth), static_cast<std::int16_t>(best)};
  oldestSeen = std::min(oldestSeen, oldest);
  byKo = byKo || ko;
  return result;
}
