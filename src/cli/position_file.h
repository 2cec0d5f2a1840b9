// The position file of quillan-cli bid, evaluate, search and hint: a small,
// strict JSON reader (objects, arrays, integers) and the checks on its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ai/search_position.h"

struct PositionFile {
  std::int32_t owner[CARD_COUNT] = {};
  int turnSeat = 0;
  std::optional<int> lastPlaySeat;  // play only
  std::optional<int> tablePattern;  // play only
  int digger = 0;
  int bid = 0;
  int bidTurns = 0;
  int firstSeat = 0;
  int keyCard = 0;
  std::int32_t shownBottom[4] = {};
  int gameType = 0;
  Personality players[SEATS];  // seats 1..3
  std::int64_t clock = 0;
  std::optional<int> searchDepth;

  // Cards whose owner is the seat.
  int CardsHeld(int seat) const;
  // The search's copy: m_aiCardsLeft[s] = the cards whose owner is s.
  SearchPosition ToSearchPosition() const;
  // For the play commands: lastPlaySeat and tablePattern present and
  // consistent, and the seat to move holding cards.
  void RequirePlay() const;
  // For the search: a digger as well.
  void RequireDigger() const;
};

// Throws CliError with a one-line message naming the file and the fault.
PositionFile ReadPositionFile(const std::string& path);
PositionFile ParsePositionFile(const std::string& text, const std::string& name);
