#pragma once

// The record tree: nodes holding properties, branches holding alternative continuations,
// and the SGF point codec. Plain linked records; all behaviour is in free functions.

#include "GoPool.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A board point: column in the low byte, row in the high byte; kNoPos is "no point" (a pass).
using TGoPos = std::uint16_t;
inline constexpr TGoPos kNoPos = 0xFFFF;

// Colours are bytes: 0 empty or none, 1 black, 2 white.
inline constexpr std::uint8_t kEmpty = 0;
inline constexpr std::uint8_t kBlack = 1;
inline constexpr std::uint8_t kWhite = 2;

// Element kinds of TGoNode.
inline constexpr std::uint8_t kBranch = 0;
inline constexpr std::uint8_t kNode = 1;

struct TGoValue {
  TGoValue* Prev = nullptr;
  TGoValue* Next = nullptr;
  std::string Text;  // raw bytes, never converted
  TOVIK_POOLED(TGoValue)
};

struct TGoProp {
  TGoProp* Prev = nullptr;
  TGoProp* Next = nullptr;
  std::string Name;           // upper-case identifier, compared byte for byte
  TGoValue* Values = nullptr;  // never nil while the property lives
  TOVIK_POOLED(TGoProp)
};

struct TGoNode;

// A node's first property, or a branch's first child element; Kind says which.
union TGoPayload {
  TGoProp* Props;
  TGoNode* Child;
};

/* A chain of elements linked by Next holds zero or more nodes and then zero or more branches.
   The first element of a branch's child sequence has that branch as Prev; every other element
   has its chain predecessor as Prev. Root is a node with Prev nil. */
struct TGoNode {
  TGoNode* Prev = nullptr;
  TGoNode* Next = nullptr;
  std::uint8_t Kind = kNode;
  TGoPayload Payload{nullptr};
  TOVIK_POOLED(TGoNode)
};

inline bool IsNode(const TGoNode* e) { return e != nullptr && e->Kind == kNode; }
inline bool IsBranch(const TGoNode* e) { return e != nullptr && e->Kind == kBranch; }

// Point codec.
//Pack a column and a row into a point.
TGoPos MakePos(int col, int row);
inline int PosCol(TGoPos pos) { return pos & 0xFF; }
inline int PosRow(TGoPos pos) { return pos >> 8; }
//The point named by the first two letters of text; kNoPos when shorter or below 'a'.
TGoPos StrToPos(std::string_view text);
//Two letters, or the empty text for kNoPos.
std::string PosToStr(TGoPos pos);
//Whether the first two characters of a and b are equal (short texts padded with zero bytes).
bool SamePoint(std::string_view a, std::string_view b);

//SGF white space: blank, tab, carriage return and line feed.
inline bool IsSgfSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
//Read a whole text as a decimal integer (optional sign, surrounding white space allowed).
//False for anything else, and for a number that does not fit in 32 bits.
bool ParseDecimal(std::string_view text, int& value);

// Creation.
//A new element linked after prev (as its first child when asChild) and before next.
TGoNode* NewNode(TGoNode* prev, TGoNode* next, std::uint8_t kind, bool asChild);
//Append value to the node's property name, creating the property after the last one.
void AddProp(TGoNode* node, std::string_view name, std::string_view value);

// Freeing: each frees the whole chain from the given element on, and all it contains.
void FreeNodes(TGoNode* element);
void FreeProps(TGoProp* prop);
void FreeValues(TGoValue* value);

// Lookup; a nil node or a branch finds nothing.
using TNameList = std::initializer_list<std::string_view>;
//Whether prop's name is one of names.
bool PropIs(const TGoProp* prop, TNameList names);
//The node's first property whose name is one of names, or nil.
TGoProp* FindProp(const TGoNode* node, TNameList names);
//The first value of property name, or the empty text.
std::string GetPropText(const TGoNode* node, std::string_view name);
//Set the first value of property name (an empty value removes it unless forced).
void SetPropText(TGoNode* node, std::string_view name, std::string_view value, bool force);
//Whether a property name holds value (LB values by their point); removes it when remove is set.
bool FindPropValue(TGoNode* node, std::string_view name, std::string_view value, bool remove);
//The point of the node's first B or W property; kNoPos for none or a pass.
TGoPos MovePos(const TGoNode* node);
//1 when the node's first B-or-W property is B, 2 when W, 0 for neither.
std::uint8_t MoveColour(const TGoNode* node);

// Walking.
//The branch whose child sequence holds element; nil in the top-level sequence.
TGoNode* OwnerBranch(const TGoNode* element);
//The next node in document order, or nil.
TGoNode* NextNode(const TGoNode* node);
//The node before node in play order. Never call it for the root.
TGoNode* PrevNode(const TGoNode* node);
//The move colour of NextNode(node), 0 when there is none.
std::uint8_t NextColour(const TGoNode* node);
//How many branches follow the node that ends element's chain; 0 for nil.
int CountBranches(const TGoNode* element);
//The first node of a branch's child sequence (descending through leading branches, if any).
TGoNode* FirstChildNode(const TGoNode* branch);

//Visit every element from first on in document order: the rest of its chain and, for each
//branch, its whole child sequence before the next sibling. Uses heap, never deep recursion.
template <class TVisit>
void ForEachElement(TGoNode* first, TVisit&& visit) {
  std::vector<TGoNode*> resume;
  TGoNode* e = first;
  for (;;) {
    while (e != nullptr) {
      visit(e);
      if (e->Kind == kBranch) {
        if (e->Next != nullptr)
          resume.push_back(e->Next);
        e = e->Payload.Child;
      } else {
        e = e->Next;
      }
    }
    if (resume.empty())
      return;
    e = resume.back();
    resume.pop_back();
  }
}
