// A deal in progress as it is kept between two of its steps, so that a
// program stopped in the middle of it (killed, crashed, switched off) takes
// it back at its next start: who sits where with which records, the game,
// the cards, the bidding and the trick. Plain data; the file that holds it
// is history/kept_deal_file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/deal_state.h"

// How far the kept deal had come, and so how it goes on.
enum class KeptPhase : std::int32_t {
  Dealing = 0,  // shuffled, the cards not all dealt: dealt again from the pack
  Bidding = 1,  // dealt, the bottom cards not yet taken: the bidding goes on
  Play = 2,     // the bottom cards taken: whoever is to play plays
};

struct KeptDeal {
  KeptPhase phase = KeptPhase::Dealing;
  std::int32_t humanIndex = -1;  // the human's roster index when kept
  CARDPLAYER seats[SEATS] = {};  // 1..3: the seat records as the table had them

  std::int32_t gameType = 0;
  std::int32_t gameLevel = 0;
  std::int32_t baseScore = 0;
  std::int32_t packSize = 0;
  std::int64_t shuffleClock = 0;
  std::int32_t pack[CARD_COUNT] = {};  // Dealing: the shuffled pack, top last

  // Bidding and Play: the deal state's members of the same names (the hands
  // packed, so m_cardsLeft equals m_handLen).
  std::int32_t owner[CARD_COUNT] = {};
  std::int32_t hand[SEATS][MAX_HAND] = {};
  std::int32_t handLen[SEATS] = {};
  std::int32_t aiCardsLeft[SEATS] = {};
  std::int32_t bottom[4] = {};
  std::int32_t bottomCount = 0;
  std::int32_t keyCard = 0;
  std::int32_t shownBottom[4] = {};
  std::int32_t bidTurns = 0;
  std::int32_t bid = 0;
  std::int32_t digger = 0;
  std::int32_t firstSeat = 0;
  std::int32_t turnSeat = 0;
  std::int32_t lastPlaySeat = 0;
  std::int32_t tablePattern = -1;
  PlayedCards lastPlay[SEATS] = {};

  bool operator==(const KeptDeal&) const = default;
};

// The deal, when one is in progress and stands between two steps; nullopt otherwise (no deal, or one in the middle of a step, such as
// a seat that has just gone out and whose end has not been run).
std::optional<KeptDeal> KeepDeal(const DealState& s, int humanIndex);

// Empty when the kept deal can go on; else what is wrong with it.
std::string CheckKeptDeal(const KeptDeal& k);

// Puts a kept deal that passed CheckKeptDeal into the state: the seat
// records, the game and the deal's members; the selection lowered.
void RestoreKeptDeal(const KeptDeal& k, DealState& s);
