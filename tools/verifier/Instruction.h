#pragma once

// The instruction in a problem's root comment, read as the verifier's own vocabulary.

#include <cstdint>
#include <string_view>

enum class TTask : std::uint8_t {
  Kill,     // 杀: nothing of the opponent's group may live
  Live,     // 活: the player's own group must live
  Capture,  // 吃: take the opponent's weakest string so that it stays taken
  Mark,     // 标出: mark points on the board; no moves
};

// What a point-marking problem asks for.
enum class TMarkWhat : std::uint8_t {
  Liberties,  // the liberties of every string of MarkColour
  Captures,   // the points where a move of MarkColour takes stones
};

struct TInstruction {
  TTask Task = TTask::Kill;
  std::uint8_t Player = 0;  // who moves first
  bool Seki = false;        // a life problem that says its group lives in seki
  TMarkWhat Mark = TMarkWhat::Liberties;
  std::uint8_t MarkColour = 0;
};

//Read a root comment (UTF-8); false for any other text.
bool ReadInstruction(std::string_view text, TInstruction& instruction);
