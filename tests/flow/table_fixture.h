// A table with a chosen game and three seated players, recorded by a
// RecordingTable, and helpers that set up deals and play positions.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "flow/deal_start.h"
#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "players/gbk.h"
#include "players/roster.h"
#include "rules/dealing.h"
#include "support/recording_table.h"
#include "support/seated_table.h"

// Card of a face character ('3', '2', 'A', ..., '4') in suit slot 0..3.
inline int Card(char face, int suit) { return 4 * GroupOfFace(face) + suit; }

struct Placement {
  int card, zone, slot, slotCount, frames;
  bool operator==(const Placement&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Placement& p) {
  return os << "place " << p.card << " " << p.zone << " " << p.slot << " " << p.slotCount << " " << p.frames;
}

// The recorded placements, in order.
inline std::vector<Placement> Placements(const RecordingTable& view) {
  std::vector<Placement> out;
  for (const std::string& e : view.Matching("place ")) {
    std::istringstream in(e.substr(6));
    Placement p{};
    in >> p.card >> p.zone >> p.slot >> p.slotCount >> p.frames;
    out.push_back(p);
  }
  return out;
}

class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    SeatTestPlayers(s, rosters, 12345);
  }

  void ExpectInvariants() const { EXPECT_EQ(CheckDealInvariants(s), ""); }

  // Shuffles and deals for the clock, as StartDeal does, without the bidding.
  void DealAt(std::int64_t clock) {
    s.m_clock = CalendarClock::Fixed(clock);
    ASSERT_TRUE(PrepareTableDeal(s));
    ShuffleAndDeal(s, view);
  }

  // The first clock from `from` on whose deal satisfies the condition; deals it.
  template <typename Condition>
  std::int64_t DealFirstWhere(Condition condition, std::int64_t from = 1) {
    for (std::int64_t clock = from; clock < from + 20000; ++clock) {
      DealAt(clock);
      if (condition(s)) {
        view.Clear();
        return clock;
      }
    }
    ADD_FAILURE() << "no clock satisfies the condition";
    return -1;
  }

  // A deal in play: the listed cards in the seats' hands, every other card
  // already played; the human to act, with the buttons the computer players
  // show when they hand over.
  void SetUpPlay(std::initializer_list<int> seat1, std::initializer_list<int> human,
                 std::initializer_list<int> seat3, int lastPlaySeat, int tablePattern, int digger = 3) {
    s.m_packSize = 52;
    s.m_dealOver = 0;
    s.m_bid = 1;
    s.m_digger = digger;
    s.m_pack.count = 0;
    s.m_bottomCount = 0;
    for (int c = 0; c < CARD_COUNT; ++c) {
      s.m_owner[c] = -1;
      s.m_cardPos[c].faceUp = 0;
    }
    const std::initializer_list<int>* hands[SEATS] = {nullptr, &seat1, &human, &seat3};
    for (int seat = 1; seat <= 3; ++seat) {
      for (int c : *hands[seat]) s.m_owner[c] = seat;
      const int n = static_cast<int>(hands[seat]->size());
      s.m_handLen[seat] = s.m_cardsLeft[seat] = s.m_aiCardsLeft[seat] = n;
      s.m_lastPlay[seat].count = 0;
    }
    for (int c : human) s.m_cardPos[c].faceUp = 1;
    for (int seat = 1; seat <= 3; ++seat) PackHand(s, view, seat, s.m_handLen[seat], 0);
    s.m_turnSeat = SEAT_HUMAN;
    s.m_lastPlaySeat = lastPlaySeat;
    s.m_tablePattern = tablePattern;
    for (int id : {BTN_PLAY, BTN_PASS, BTN_HINT}) view.ShowButton(id, true);
    view.EnableButton(BTN_PASS, lastPlaySeat != SEAT_HUMAN);
    UpdatePlayButton(s, view);
    view.Clear();
  }

  // A point on hand entry i that no neighbour covers.
  Point PointOnEntry(int i) const {
    const TableLayout& l = s.m_layout;
    const int n = s.m_handLen[SEAT_HUMAN];
    const int x0 = (l.width - l.step * (n - 1) - l.cardW) / 2;
    return {x0 + l.step * i + l.step / 2, l.humanHandY + 5};
  }
  void ClickEntry(int i) {
    const Point p = PointOnEntry(i);
    OnLeftButtonUp(s, view, p.x, p.y);
  }
  // Raises the entries holding these cards.
  void Raise(std::initializer_list<int> cards) {
    for (int c : cards)
      for (int i = 0; i < s.m_handLen[SEAT_HUMAN]; ++i)
        if (s.m_hand[SEAT_HUMAN][i] == c) ClickEntry(i);
  }

  std::vector<int> Hand(int seat) const {
    return std::vector<int>(s.m_hand[seat], s.m_hand[seat] + s.m_handLen[seat]);
  }

  PlayerRosters rosters;
  TableDeal s;
  RecordingTable view{s};
};
