#pragma once

// The game record kernel: one record tree, the shown node and its position, study mode.

#include "GoStream.h"
#include "GoTree.h"
#include "SGFFile.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kMaxSize = 19;

// Mark kinds of a cell, and of EditMark.
inline constexpr std::uint8_t kMarkNone = 0;
inline constexpr std::uint8_t kMarkLabel = 1;
inline constexpr std::uint8_t kMarkCross = 2;
inline constexpr std::uint8_t kMarkCircle = 3;
inline constexpr std::uint8_t kMarkSquare = 4;
inline constexpr std::uint8_t kMarkTriangle = 5;

//The property that holds marks of kind (LB, MA, CR, SQ, TR); empty for none.
std::string_view MarkPropName(std::uint8_t kind);
//The mark kind a property name stands for; kMarkNone for other properties.
std::uint8_t MarkKind(std::string_view name);

// Properties the answer node of a point-marking problem may start with; the answer's kind is
// its index + 1.
inline constexpr std::string_view kAnswerNames[] = {"AB", "AW", "AE", "LB", "MA", "CR", "SQ", "TR"};

//The answer node of a point-marking problem (the node after root) and its first property, when
//that property is one of kAnswerNames; nil otherwise.
TGoProp* AnswerProp(const TGoNode* root, TGoNode** answerNode = nullptr);
//The kind of an answer property: 1 + its index in kAnswerNames, 0 for none.
int AnswerKind(const TGoProp* prop);

// Setup tools of EditStone.
inline constexpr int kToolErase = 0;
inline constexpr int kToolBlack = 1;
inline constexpr int kToolWhite = 2;

struct TGoCell {
  std::uint8_t Colour = kEmpty;
  std::int32_t Number = 0;  // move number shown on the stone, 0 none
  std::uint8_t Mark = kMarkNone;
  bool operator==(const TGoCell&) const = default;
};

class TGoKernel {
public:
  //A kernel holding an empty record of the given size (19 when outside 2..19).
  explicit TGoKernel(int size = 19);
  ~TGoKernel();
  TGoKernel(const TGoKernel&) = delete;
  TGoKernel& operator=(const TGoKernel&) = delete;

  // ---- Record lifecycle ----
  //Replace the record by an empty one whose root holds only SZ.
  void NewRecord(std::uint8_t firstColour);
  //End study mode without rebuilding and free the whole tree; the caller sets Root and Current.
  void ClearTree();
  //Read SGF text from stream, adopt it and show its root. Never fails: unreadable or refused
  //text gives an empty record (LoadRefusal then says why the reader refused it).
  void LoadFromStream(TGoStream& stream);
  //The colour of the first move after the root in document order, 0 when there is none.
  std::uint8_t FirstPlayer() const;

  // ---- Position and move rules ----
  //Empty every cell; the turn goes to FirstColour; numbering and labels restart.
  void ResetPosition();
  //Whether pos lies on the board of the current size.
  bool OnBoard(TGoPos pos) const;
  //A copy of the cell; the empty cell off the board.
  TGoCell GetCell(int col, int row) const;
  //The label text on a point; empty off the board.
  std::string GetLabel(int col, int row) const;
  //Give the turn to the opponent of colour.
  void SwitchSide(std::uint8_t colour);
  //Apply one stone of a move (with captures) or of a setup.
  void PlaceStone(TGoPos pos, std::uint8_t colour, bool isMove);
  //Flood-fill the group on a point into the scan state; nothing for an empty point.
  void ScanGroup(int col, int row);
  //Remove the groups of colour next to pos that have no liberty; whether any went.
  bool CaptureAround(TGoPos pos, std::uint8_t colour);
  //Whether a stone of colour at the empty point pos would have no liberty and capture nothing.
  bool IsSuicide(TGoPos pos, std::uint8_t colour);
  //Scan state of the last ScanGroup: 0 not visited, 1 stone of the group, 2 liberty.
  std::uint8_t ScanMark(int col, int row) const;
  int ScanStones() const { return FScanStones; }
  int ScanLiberties() const { return FScanLiberties; }

  // ---- Replay and navigation ----
  //Rebuild the position shown for node from the root.
  void RebuildPosition(TGoNode* node);
  bool GoToHead();
  bool GoToPrev();
  bool GoToNext(int count);
  bool GoToTail();
  bool GoToParent();
  bool GoToPrevBranch();
  bool GoToNextBranch();

  // ---- Problem and study ----
  //The user plays pos for ToPlay: follows the record or adds the move. False when refused.
  bool PlayMove(TGoPos pos);
  //As PlayMove, but a move off the record is always a new node after Current, even when Current
  //holds no move: an answer never changes the node it follows.
  bool PlayAnswerMove(TGoPos pos);
  //The user passes for ToPlay.
  void PlayPass();
  //Go to the child of Current that plays at pos (any colour); false when there is none.
  bool FollowMove(TGoPos pos);
  //Play the opponent's answer from the record, or lead to the next defence after a correct end.
  bool AutoReply();
  //The last node of the top-level chain before the first move.
  TGoNode* FindStartNode() const;
  //Make a freshly loaded record ready to answer: moves repeated among alternatives merged, and
  //unless the root holds MTP (point marking) the start node shown. Answers the start node.
  TGoNode* OpenProblem();
  //Correct ends at or below node; open is set when a wrong line ends on the solver's move.
  int CountKeyLeaves(TGoNode* node, bool& open) const;
  //Point-marking: add a correct point to the root; already is set for a point found before.
  bool MarkAnswerPoint(TGoPos pos, bool& already);
  //Whether every answer point has been found (true for a record that is no marking problem).
  bool MarkAnswerDone() const;
  //Enter or leave study mode; leaving drops the study line and relinks the record.
  void SetStudy(bool on);
  //The node where study began, or nil outside study mode.
  TGoNode* StudyStart() const;
  //Drop the study line and go back to where study began.
  void RestartStudy();
  //Keep the study line in the record: a copy joins the alternatives set aside where study began
  //(steps already there are shared), so that the record holds it when study ends.
  void KeepStudyLine();
  //A copy of the record as it is saved (with what study set aside in place); the caller frees it.
  TGoNode* CopyRecord();
  //The region of the board the record uses, with a margin (column and row in each point).
  void GetUsedArea(TGoPos& topLeft, TGoPos& bottomRight) const;

  // ---- Tree editing ----
  //Whether an addition (a move when name is given, else setup or marks) may not go into node.
  bool NeedsNewNode(const TGoNode* node, std::string_view name) const;
  //The node into which an addition goes; kind 0 makes a new branch. Does not rebuild.
  TGoNode* AddNode(TGoNode* node, std::uint8_t kind, std::string_view name = {}, std::string_view value = {});
  //A new node of kind (0 a branch) after node: its continuation, or its new last alternative
  //when it has one already. Does not rebuild.
  TGoNode* AddAlternative(TGoNode* node, std::uint8_t kind);
  //Current becomes the empty first node of a new last alternative after it.
  void NewBranch();
  //Free everything after node; whether anything was cut.
  bool CutAfter(TGoNode* node, bool rebuild);
  //Unlink an empty node from its chain (or delete its branch when it is alone there).
  bool RemoveNode(TGoNode* node);
  //Delete the branch that holds element (or element itself when it is a branch).
  bool DeleteBranch(TGoNode* element);
  //Delete one node, keeping what follows it. Never the root.
  bool DeleteNode(TGoNode* node);
  //Merge sibling branches that begin with the same move, everywhere in the tree.
  void MergeBranches();
  //Add or take back a setup stone at pos (tool 0 erase, 1 black, 2 white).
  bool EditStone(TGoPos pos, int tool);
  //Add, replace or toggle off a mark of kind 1..5 at pos.
  bool EditMark(TGoPos pos, int kind);

  // ---- State ----
  int Size = 19;
  TGoCell Board[kMaxSize][kMaxSize];        // [column][row]
  std::string Labels[kMaxSize][kMaxSize];   // meaningful where Mark is a label
  std::uint8_t ToPlay = kBlack;
  std::int32_t MoveNo = 1;
  std::string NextLabel;
  std::uint8_t FirstColour = kBlack;
  std::string LabelStart = "A";
  bool BranchNumbers = false;

  TGoNode* Root = nullptr;
  TGoNode* Current = nullptr;
  // Why the reader refused the text of the last load (TSGFFile::Refusal); empty when it did not.
  std::string LoadRefusal;

  bool Study = false;
  TGoNode* StudyNode = nullptr;
  TGoNode* SavedNext = nullptr;

private:
  bool InSize(int col, int row) const { return col >= 0 && row >= 0 && col < Size && row < Size; }
  // Move numbers may come from an MN of any size; they wrap instead of overflowing.
  static std::int32_t NextNumber(std::int32_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u); }
  void ReplayPath(TGoNode* e);
  void ApplyNode(TGoNode* node);
  void ApplyStones(const TGoValue* values, std::uint8_t colour, bool isMove);
  void RestartNumbers(const TGoNode* e, std::int32_t n);
  void ApplyMarks(const TGoValue* values, std::uint8_t kind);
  void ApplyRootMarks();
  void Rebuild();
  TGoNode* StudyStep(TGoNode* node) const;
  void DropStudy();
  bool InStudyLine(const TGoNode* node) const;
  TGoNode* LastAlternative(TGoNode* node);
  //PlayMove; newNode puts a move off the record into a new node whatever Current holds.
  bool PlayUserMove(TGoPos pos, bool newNode);
  TGoNode* MergeSiblings(TGoNode* firstBranch);

  // Group scan: a cell belongs to the last scan when its stamp equals FScanStamp (+1 stone, +2 liberty).
  std::uint32_t FScanStamp[kMaxSize][kMaxSize] = {};
  std::uint32_t FScanGeneration = 0;
  int FScanStones = 0;
  int FScanLiberties = 0;
  TGoPos FScanList[kMaxSize * kMaxSize];  // the stones of the last scan, FScanStones of them
  // Replay works through this path buffer instead of recursing along Prev.
  std::vector<TGoNode*> FPath;
  // While positive, tree edits leave the rebuild to the outermost operation.
  int FHoldRebuild = 0;
};
