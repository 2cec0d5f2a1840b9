/*
 * Builds test positions step by step. The constructor marks every card as played and sets a lead
 * by seat 1, with seat 1 digging. Each chained setter then overwrites one part of the
 * SearchPosition held in m_pos. Give and GiveCard also keep the ids each seat was handed, which
 * Given returns. Build derives per-seat card counts from owners at call time, so setters may come
 * in any order. Fill builds on Build and copies its result into a TableDeal, and neither changes
 * the builder.
 */
#include "position_builder.h"

#include <algorithm>
#include <stdexcept>

PositionBuilder::PositionBuilder() {
  // Owner -1 on every id keeps any card not given afterwards out of all hands.
  std::fill(std::begin(m_pos.owners), std::end(m_pos.owners), -1);
  m_pos.turnSeat = 1;
  m_pos.lastPlaySeat = 1;
  m_pos.digger = 1;
  m_pos.bidTurns = 3;
  m_pos.keyCard = 49;
  m_pos.searchDepth = 0;
  m_pos.clock = CalendarClock::Fixed(1700000000);
}

PositionBuilder& PositionBuilder::Give(int seat, const std::string& faces) {
  for (char f : faces) {
    if (f == ' ') continue;
    const int g = GroupOfFace(f);
    if (g < 0) throw std::invalid_argument("no face " + std::string(1, f));
    int card = -1;
    // Each face group owns four consecutive ids, 4*g to 4*g+3, and the lowest one not yet in any
    // seat's given list is taken. For example, Give(1, "44") then Give(2, "4") hands out the
    // first, second and third id of the 4s, and a fifth 4 throws.
    for (int id = 4 * g; id < 4 * g + 4 && card < 0; ++id) {
      const bool given = std::any_of(std::begin(m_given), std::end(m_given), [&](const std::vector<int>& v) {
        return std::find(v.begin(), v.end(), id) != v.end();
      });
      if (!given) card = id;
    }
    if (card < 0) throw std::invalid_argument("no free card of face " + std::string(1, f));
    GiveCard(seat, card);
  }
  return *this;
}

PositionBuilder& PositionBuilder::GiveCard(int seat, int card) {
  // Any seat value is stored as owner. Only seats 0 to SEATS-1 enter m_given, so Give's search for
  // a free id sees only cards given to those seats.
  m_pos.owners[card] = seat;
  if (seat >= 0 && seat < SEATS) m_given[seat].push_back(card);
  return *this;
}

PositionBuilder& PositionBuilder::Turn(int seat) {
  m_pos.turnSeat = seat;
  // Moving the last play along makes the seat lead. Call Following afterwards to set a play to
  // beat.
  m_pos.lastPlaySeat = seat;
  return *this;
}

PositionBuilder& PositionBuilder::Digger(int seat) {
  m_pos.digger = seat;
  return *this;
}

PositionBuilder& PositionBuilder::Leading() {
  m_pos.lastPlaySeat = m_pos.turnSeat;
  m_pos.tablePattern = -1;
  return *this;
}

PositionBuilder& PositionBuilder::Following(int lastPlaySeat, int tableRow) {
  m_pos.lastPlaySeat = lastPlaySeat;
  m_pos.tablePattern = tableRow;
  return *this;
}

PositionBuilder& PositionBuilder::Depth(int depth) {
  m_pos.searchDepth = depth;
  return *this;
}

PositionBuilder& PositionBuilder::Bidding(int bidTurns) {
  m_pos.bidTurns = bidTurns;
  return *this;
}

PositionBuilder& PositionBuilder::Public(int keyCard, std::vector<int> shownBottom) {
  m_pos.keyCard = keyCard;
  shownBottom.resize(4, -1);
  std::copy(shownBottom.begin(), shownBottom.end(), m_pos.shownBottom);
  return *this;
}

PositionBuilder& PositionBuilder::Player(int seat, Personality p) {
  m_pos.personality[seat] = p;
  return *this;
}

PositionBuilder& PositionBuilder::FirstSeat(int seat) {
  m_pos.firstSeat = seat;
  return *this;
}

PositionBuilder& PositionBuilder::GameType(int type) {
  m_pos.gameType = type;
  return *this;
}

SearchPosition PositionBuilder::Build() const {
  SearchPosition pos = m_pos;
  // Seat 0 always gets 0. Other seats get the number of ids they own, counted at this call.
  for (int seat = 0; seat < SEATS; ++seat)
    pos.aiCardsLeft[seat] =
        seat == 0 ? 0 : static_cast<int>(std::count(std::begin(pos.owners), std::end(pos.owners), seat));
  return pos;
}

void PositionBuilder::Fill(TableDeal& s) const {
  const SearchPosition pos = Build();
  s.m_gameType = pos.gameType;
  s.m_packSize = 52;
  s.m_gameLevel = 1;
  s.m_baseScore = 1;
  std::copy(std::begin(pos.owners), std::end(pos.owners), s.m_owner);
  for (int seat = 1; seat < SEATS; ++seat) {
    int n = 0;
    // The hand fills in ascending id order, which the turn driver tests see as "88K45" stored K 8
    // 8 5 4.
    for (int c = 0; c < CARD_COUNT; ++c) {
      if (pos.owners[c] != seat) continue;
      s.m_hand[seat][n++] = c;
      s.m_cardPos[c].faceUp = seat == SEAT_HUMAN ? 1 : 0;
    }
    s.m_handLen[seat] = s.m_cardsLeft[seat] = s.m_aiCardsLeft[seat] = n;
    CARDPLAYER& p = s.m_player[seat];
    p.speed = pos.personality[seat].speed;
    p.conservativeness = pos.personality[seat].conservativeness;
    p.cooperation = pos.personality[seat].cooperation;
    p.randomness = pos.personality[seat].randomness;
  }
  s.Human().sortBigFirst = 1;
  s.m_turnSeat = pos.turnSeat;
  s.m_lastPlaySeat = pos.lastPlaySeat;
  s.m_tablePattern = pos.tablePattern;
  s.m_digger = pos.digger;
  s.m_bid = 1;
  s.m_bidTurns = pos.bidTurns;
  s.m_firstSeat = pos.firstSeat;
  s.m_keyCard = pos.keyCard;
  std::copy(std::begin(pos.shownBottom), std::end(pos.shownBottom), s.m_shownBottom);
  s.m_searchDepth = pos.searchDepth;
  s.m_clock = pos.clock;
  s.m_dealOver = 0;
  s.m_hintCursor = TOP_PATTERN_ROW;
  s.m_selPattern = NO_PATTERN;
}

Personality Calm(int speed, int cooperation, int conservativeness) {
  // The braces put conservativeness second and cooperation third, unlike the parameter order;
  // randomness is always 0.
  return {speed, conservativeness, cooperation, 0};
}
