/*
 * Runs one deal for a server table on the rules functions. Configure fixes the game and level,
 * Start shuffles with the table's generator and deals, and then Bid, Play and Pass each check the
 * phase, the turn and the move before handing it to the rules, recording a DealEvent for the
 * seats. The phase goes WAITING, BIDDING, PLAYING, OVER: bidding ends once three bid turns are
 * counted, and play ends when a hand empties. PositionToAct copies the whole state for the
 * computer players.
 */
#include "net/net_deal.h"

#include <algorithm>
#include <iterator>

#include "ai/turn_decision.h"
#include "rules/bidding.h"
#include "rules/dealing.h"
#include "rules/trick.h"

const char* MoveErrorName(MoveError e) {
  switch (e) {
    case MoveError::NONE: return "none";
    case MoveError::NO_DEAL: return "no_deal";
    case MoveError::NOT_YOUR_TURN: return "not_your_turn";
    case MoveError::BAD_BID: return "bad_bid";
    case MoveError::BAD_CARDS: return "bad_cards";
    case MoveError::NOT_YOUR_CARDS: return "not_your_cards";
    case MoveError::NOT_A_PATTERN: return "not_a_pattern";
    case MoveError::CANNOT_BEAT: return "cannot_beat";
    case MoveError::MUST_LEAD: return "must_lead";
  }
  return "unknown";
}

void NetDeal::Configure(int gameType, int gameLevel) {
  // An unknown game type falls back to 1, and a level that LevelOf does not find falls back to 1.
  m_state.m_gameType = IsGameType(gameType) ? gameType : 1;
  m_state.m_gameLevel = LevelOf(gameLevel) != nullptr ? gameLevel : 1;
  m_state.m_clock = CalendarClock::System();
  m_state.m_rosters = nullptr;
  ClearTable(m_state);
}

void NetDeal::SetPlayer(int seat, const CARDPLAYER& player) {
  if (IsSeat(seat)) m_state.m_player[seat] = player;
}

void NetDeal::Start(TableRandom& random) {
  DealState& s = m_state;
  PrepareDeal(s);
  const int n = s.m_packSize;
  // Fisher–Yates shuffle: from the last entry down, entry p swaps with an index in 0..p drawn by
  // the table's generator.
  for (int p = n - 1; p >= 1; --p)
    std::swap(s.m_pack.ids[p], s.m_pack.ids[random.Below(static_cast<std::uint32_t>(p + 1))]);

  // Dealt as the table deals: three at a time from the top, the last four
  // entries left are the bottom.
  const int handSize = s.HandSize();
  // Round i gives seats 1, 2 and 3 the entries n-3i-1, n-3i-2 and n-3i-3, so round 0 takes n-1,
  // n-2 and n-3 from the top.
  for (int i = 0; i < handSize; ++i)
    for (int seat = 1; seat <= 3; ++seat) s.m_owner[s.m_pack.ids[n - 3 * i - seat]] = seat;
  for (int k = 0; k < 4; ++k) {
    // k = 0 takes entry 3 and k = 3 takes entry 0; owner 0 marks a card as lying in the bottom.
    s.m_bottom[k] = s.m_pack.ids[3 - k];
    s.m_owner[s.m_bottom[k]] = 0;
  }
  s.m_bottomCount = 4;
  s.m_pack.count = 0;
  for (int card = 0; card < CARD_COUNT; ++card)
    if (!IsCardInPack(n, card)) s.m_owner[card] = -1;
  for (int seat = 1; seat <= 3; ++seat) {
    SortHand(seat);
    // Both counts start at the dealt hand's length.
    s.m_cardsLeft[seat] = s.m_aiCardsLeft[seat] = s.m_handLen[seat];
  }
  // Sorted only after the owners are set, so the order affects nothing but how the bottom is
  // listed.
  std::sort(std::begin(s.m_bottom), std::end(s.m_bottom));

  s.m_keyCard = ChooseKeyCard(s);
  // The holder of the key card bids first, is to act, and counts as the last to play.
  s.m_firstSeat = s.m_lastPlaySeat = s.m_turnSeat = s.m_owner[s.m_keyCard];
  // -1 means no bid yet for every seat, index 0 included.
  std::fill(std::begin(m_bids), std::end(m_bids), -1);
  m_score = {};
  m_phase = DealPhase::BIDDING;
  NoteEvent(DealEvent::DEALT, 0);
}

void NetDeal::SortHand(int seat) {
  DealState& s = m_state;
  int len = 0;
  for (int card = 0; card < CARD_COUNT; ++card)
    if (s.m_owner[card] == seat && len < MAX_HAND) s.m_hand[seat][len++] = card;
  for (int i = len; i < MAX_HAND; ++i) s.m_hand[seat][i] = -1;
  s.m_handLen[seat] = len;
}

MoveError NetDeal::Bid(int seat, int bid, Bidder bidder) {
  DealState& s = m_state;
  if (m_phase != DealPhase::BIDDING) return MoveError::NO_DEAL;
  if (seat != s.m_turnSeat) return MoveError::NOT_YOUR_TURN;
  // 0 is always allowed; any other bid must be above the current one, so with a current bid of 2,
  // a 2 is refused and a 3 or a 0 is accepted.
  if (bid < 0 || bid > 3 || (bid != 0 && bid <= s.m_bid)) return MoveError::BAD_BID;
  const DealStep step = ApplyBid(s, seat, bid, bidder);
  // Stores the bid as ApplyBid counted it, not the number that was asked for.
  m_bids[seat] = static_cast<std::int8_t>(step.bid);
  // A bid of 3 ends the bidding: every seat that has not bid is recorded as 0, both in the rules
  // state and in m_bids.
  if (step.bid == 3) {
    MarkUnbidSeatsNoBid(s, seat);
    for (int other = 1; other <= 3; ++other)
      if (m_bids[other] < 0) m_bids[other] = 0;
  }
  NoteEvent(DealEvent::BID, seat);
  m_event.bid = static_cast<std::int8_t>(step.bid);
  // After the third bid turn the digger takes the bottom and play begins.
  if (s.m_bidTurns >= 3) DiggerTakesBottom();
  return MoveError::NONE;
}

void NetDeal::DiggerTakesBottom() {
  DealState& s = m_state;
  SettleDigger(s);
  const int d = s.m_digger;
  TakeBottom(s);
  SortHand(d);
  // The digger's hand now includes the bottom, so it is re-sorted and both counts are taken from
  // its new length.
  s.m_cardsLeft[d] = s.m_aiCardsLeft[d] = s.m_handLen[d];
  // The first bidder leads, whoever digs.
  s.m_lastPlaySeat = s.m_firstSeat;
  // -1: nothing is on the table, so the first play is a lead.
  s.m_tablePattern = -1;
  m_phase = DealPhase::PLAYING;
}

MoveError NetDeal::Play(int seat, const int* cards, int count) {
  DealState& s = m_state;
  if (m_phase != DealPhase::PLAYING) return MoveError::NO_DEAL;
  if (seat != s.m_turnSeat) return MoveError::NOT_YOUR_TURN;
  if (count < 1 || count > MAX_PLAY_CARDS) return MoveError::BAD_CARDS;
  // count was bounded just above, so the copy fits; sorting lets the first and last entries carry
  // the range check and lets adjacent_find spot repeated ids.
  int sorted[MAX_PLAY_CARDS];
  std::copy_n(cards, count, sorted);
  std::sort(sorted, sorted + count);
  if (sorted[0] < 0 || sorted[count - 1] >= CARD_COUNT) return MoveError::BAD_CARDS;
  if (std::adjacent_find(sorted, sorted + count) != sorted + count) return MoveError::BAD_CARDS;
  for (int k = 0; k < count; ++k)
    if (s.m_owner[sorted[k]] != seat) return MoveError::NOT_YOUR_CARDS;
  const int row = ClassifyCards(sorted, count);
  // A negative row or one at or past NO_PATTERN means the cards form no pattern.
  if (row < 0 || row >= NO_PATTERN) return MoveError::NOT_A_PATTERN;
  // A leader may lay any pattern; otherwise IsLegalPlay compares the row with the pattern on the
  // table.
  if (!IsLegalPlay(row, Leads(seat), s.m_tablePattern)) return MoveError::CANNOT_BEAT;

  std::int32_t laid[MAX_PLAY_CARDS];
  std::copy_n(sorted, count, laid);
  LayPlay(s, seat, row, laid, count);
  CompletePlay(s, seat);
  // The played cards are no longer owned by the seat, so the hand is rebuilt without them.
  SortHand(seat);
  NoteEvent(DealEvent::PLAY, seat);
  m_event.row = static_cast<std::int16_t>(row);
  m_event.cardCount = static_cast<std::int8_t>(count);
  for (int k = 0; k < count; ++k) m_event.cards[k] = static_cast<std::int8_t>(sorted[k]);

  // The first seat to run out of cards wins: the deal is scored and over.
  if (s.m_cardsLeft[seat] <= 0) {
    s.m_dealOver = seat;
    m_score = ScoreFinishedDeal(s);
    m_phase = DealPhase::OVER;
  }
  return MoveError::NONE;
}

MoveError NetDeal::Pass(int seat, int phrase) {
  DealState& s = m_state;
  if (m_phase != DealPhase::PLAYING) return MoveError::NO_DEAL;
  if (seat != s.m_turnSeat) return MoveError::NOT_YOUR_TURN;
  if (Leads(seat)) return MoveError::MUST_LEAD;
  // An out-of-range phrase is clamped rather than refused.
  phrase = std::clamp(phrase, 0, PASS_PHRASES - 1);
  ApplyPass(s, seat, phrase);
  ClearPasses(s, seat);
  NoteEvent(DealEvent::PASS, seat);
  m_event.phrase = static_cast<std::int8_t>(phrase);
  return MoveError::NONE;
}

bool NetDeal::MustPass() const {
  // The table uses this to pass for the seat at once instead of asking a computer player.
  return m_phase == DealPhase::PLAYING && !Leads(m_state.m_turnSeat) && IsTopOfKind(m_state.m_tablePattern);
}

SearchPosition NetDeal::PositionToAct() const {
  SearchPosition pos = MakeSearchPosition(m_state);
  // Cleared so the search never reaches back into this table through the copy.
  pos.abort = nullptr;  // the copy may outlive the table that made it
  const int seat = pos.turnSeat;
  if (IsSeat(seat)) {
    // The depth as the table's computer turn draws it.
    int atTable = 0;
    // Counts every card still in a hand, treating a negative length as 0.
    for (int k = 1; k < SEATS; ++k) atTable += std::max(m_state.m_handLen[k], 0);
    const CARDPLAYER& player = m_state.m_player[seat];
    // The seat's personality, drawn from its randomness and speed with the position's clock, sets
    // the search depth together with the cards at the table.
    const float x = DrawPersonality(player.randomness, static_cast<float>(player.speed), pos.clock);
    pos.searchDepth = SearchDepthFor(x, atTable);
  }
  return pos;
}

void NetDeal::NoteEvent(DealEvent::Kind kind, int seat) {
  // Resets every field so that cards or a bid from an earlier event never show in this one.
  m_event = DealEvent{};
  m_event.kind = kind;
  m_event.seat = static_cast<std::int8_t>(seat);
}
