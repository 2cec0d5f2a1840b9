// One deal at a networked table, run on the rules: the server's shuffle,
// the bidding, the turns and the score, with every move checked before the
// rules see it. Plain C++; the table around it does the timing and sending.
#pragma once

#include <cstdint>

#include "ai/search_position.h"
#include "net/table_random.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"
#include "rules/deal_state.h"

enum class DealPhase : std::uint8_t { WAITING, BIDDING, PLAYING, OVER };

// Why a move was refused; NONE when it was carried out.
enum class MoveError : std::uint8_t {
  NONE,
  NO_DEAL,       // no deal is running, or not in this phase
  NOT_YOUR_TURN,
  BAD_BID,       // outside 0..3, or not above the bid before it
  BAD_CARDS,     // empty, too many, repeated or not card ids
  NOT_YOUR_CARDS,
  NOT_A_PATTERN,
  CANNOT_BEAT,
  MUST_LEAD,     // the seat leads: passing is not allowed
};
const char* MoveErrorName(MoveError e);

// What the last change of the deal was, for the seats to be told.
struct DealEvent {
  enum Kind : std::uint8_t { NONE, DEALT, BID, PLAY, PASS };
  Kind kind = NONE;
  std::int8_t seat = 0;
  std::int8_t bid = 0;     // BID: 0..3 as it counted
  std::int8_t phrase = 0;  // PASS
  std::int16_t row = -1;   // PLAY
  std::int8_t cardCount = 0;
  std::int8_t cards[MAX_PLAY_CARDS] = {};  // PLAY
};

class NetDeal {
 public:
  // The game (1 or 2) and the level (1..3); seats' personalities by CARDPLAYER.
  void Configure(int gameType, int gameLevel);
  void SetPlayer(int seat, const CARDPLAYER& player);

  // Shuffles with the table's generator and deals; the first bidder is to bid.
  void Start(TableRandom& random);

  MoveError Bid(int seat, int bid, Bidder bidder);
  // cards: card ids in any order.
  MoveError Play(int seat, const int* cards, int count);
  MoveError Pass(int seat, int phrase);

  DealPhase Phase() const { return m_phase; }
  int TurnSeat() const { return m_state.m_turnSeat; }
  bool Leads(int seat) const { return m_state.m_lastPlaySeat == seat; }
  // The play on the table is the top of its kind and the seat to act does not
  // lead: nothing it holds can beat it, so it passes without being asked.
  bool MustPass() const;
  // -1: not bid yet; 0: 不叫; 1..3.
  int BidOf(int seat) const { return m_bids[seat]; }
  int Winner() const { return m_state.m_dealOver; }
  const DealScore& Score() const { return m_score; }
  const DealState& State() const { return m_state; }
  const DealEvent& LastEvent() const { return m_event; }
  // What the computer players read for the seat to act; it holds every hand,
  // so only the fair decisions, which look at the seat's own, may be given it.
  SearchPosition PositionToAct() const;

 private:
  void DiggerTakesBottom();
  void SortHand(int seat);
  void NoteEvent(DealEvent::Kind kind, int seat);

  DealState m_state;
  DealPhase m_phase = DealPhase::WAITING;
  std::int8_t m_bids[SEATS] = {-1, -1, -1, -1};
  DealScore m_score;
  DealEvent m_event;
};
