// Applying the options to a table in play: switching the sort order turns
// every hand, the raised cards, seats 1 and 3's shown plays and the bottom
// cards around; switching sides moves the shown plays; while the pack is
// still being dealt nothing moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "flow/deal_start.h"
#include "flow/human_turn.h"
#include "rules/dealing.h"
#include "support/recording_table.h"
#include "table/dialogs/apply_options.h"

namespace {

// One "place " event from the recording view, read back as five integers in the order the event
// text lists them.
struct Placed {
  int card, zone, slot, count, frames;
};

// Collects every "place " event in recording order. It drops the six-character prefix and reads
// the five numbers; a number that fails to read is left 0 because p starts value-initialised.
std::vector<Placed> Placements(const RecordingTable& view) {
  std::vector<Placed> out;
  for (const std::string& e : view.Matching("place ")) {
    std::istringstream in(e.substr(6));
    Placed p{};
    in >> p.card >> p.zone >> p.slot >> p.count >> p.frames;
    out.push_back(p);
  }
  return out;
}

// Keeps the placements of one zone in their original order. These tests use zone 2 for the human's
// hand, zone 4 for the bottom strip, and zone -seat for that seat's shown play.
std::vector<Placed> InZone(const std::vector<Placed>& all, int zone) {
  std::vector<Placed> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out), [zone](const Placed& p) { return p.zone == zone; });
  return out;
}

// Each test starts from the same dealt table with an empty event log, so it sees only what
// ApplyOptionsToTable records.
class ApplyOptionsTest : public ::testing::Test {
 protected:
  // A fresh deal of the 52-card game, bidding not yet begun.
  ApplyOptionsTest() {
    s.m_gameType = 1;
    s.m_gameLevel = 1;
    s.m_baseScore = 1;
    // With no animation frames, every placement should report 0 frames.
    s.Human().animFrames = 0;
    s.Human().sortBigFirst = 1;
    // The clock is pinned so every run deals from the same fixed time.
    s.m_clock = CalendarClock::Fixed(4242);
    EXPECT_TRUE(PrepareTableDeal(s));
    ShuffleAndDeal(s, view);
    // Drops the dealing events so that only the placements made by the options step remain.
    view.Clear();
  }

  std::vector<int> Hand(int seat) const { return {s.m_hand[seat], s.m_hand[seat] + s.m_handLen[seat]}; }
  // Holds card values rather than hand positions, so the set can be compared across a reversal
  // that moves the raised cards to other slots.
  std::set<int> RaisedCards() const {
    std::set<int> raised;
    for (int i = 0; i < s.m_handLen[SEAT_HUMAN]; ++i)
      if (s.m_selected[i]) raised.insert(s.m_hand[SEAT_HUMAN][i]);
    return raised;
  }
  // Moves the first n cards of a seat's hand into its shown play.
  void ShowPlay(int seat, int n) {
    s.m_lastPlay[seat].count = n;
    for (int k = 0; k < n; ++k) {
      const int card = s.m_hand[seat][k];
      s.m_lastPlay[seat].cards[k] = card;
      s.m_owner[card] = -seat;
    }
    for (int i = n; i < s.m_handLen[seat]; ++i) s.m_hand[seat][i - n] = s.m_hand[seat][i];
    s.m_handLen[seat] -= n;
    s.m_cardsLeft[seat] -= n;
  }
  // Flips the flag first, then passes the old value so ApplyOptionsToTable sees that the order
  // changed.
  void SwitchSortOrder() {
    const int old = s.Human().sortBigFirst;
    s.Human().sortBigFirst = !old;
    ApplyOptionsToTable(s, view, old);
  }

  TableDeal s;
  RecordingTable view{s};
};

TEST_F(ApplyOptionsTest, SortSwitchReversesHandsAndKeepsTheSameCardsRaised) {
  // Raises the human's cards at positions 0, 1 and 5, then lets ClassifySelection record their
  // pattern.
  for (int i : {0, 1, 5}) s.m_selected[i] = 1;
  ClassifySelection(s);
  const std::set<int> raised = RaisedCards();
  const int selPattern = s.m_selPattern;
  std::vector<int> before[SEATS];
  for (int seat = 1; seat <= 3; ++seat) before[seat] = Hand(seat);

  SwitchSortOrder();

  // Seats 1 to 3 include the human, so every hand is checked for reversal.
  for (int seat = 1; seat <= 3; ++seat) {
    std::vector<int> expected = before[seat];
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Hand(seat), expected) << "seat " << seat;
  }
  EXPECT_EQ(RaisedCards(), raised);
  EXPECT_EQ(s.m_selPattern, selPattern);
  EXPECT_EQ(CheckDealInvariants(s), "");
  // Every card lands without animation; the raised ones end up raised.
  const std::vector<Placed> placed = Placements(view);
  EXPECT_TRUE(std::all_of(placed.begin(), placed.end(), [](const Placed& p) { return p.frames == 0; }));
  // Raised cards sit `raise` pixels above the hand line.
  for (int card : raised) EXPECT_EQ(s.m_cardPos[card].y, s.m_layout.humanHandY - s.m_layout.raise) << card;
  // After the reversal, position 2 holds a card that was never raised; the assertion guards that
  // assumption before its height is checked.
  const int lowered = s.m_hand[SEAT_HUMAN][2];
  ASSERT_FALSE(raised.count(lowered));
  EXPECT_EQ(s.m_cardPos[lowered].y, s.m_layout.humanHandY);
}

TEST_F(ApplyOptionsTest, SortSwitchReversesTheBottomCardsStillLyingThere) {
  // This deal leaves 4 bottom cards, each placed in strip slot k with a count of 4.
  ASSERT_EQ(s.m_bottomCount, 4);
  const std::vector<int> bottom(s.m_bottom, s.m_bottom + 4);
  SwitchSortOrder();
  EXPECT_EQ(std::vector<int>(s.m_bottom, s.m_bottom + 4), std::vector<int>(bottom.rbegin(), bottom.rend()));
  const std::vector<Placed> strip = InZone(Placements(view), 4);
  ASSERT_EQ(strip.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(strip[k].card, s.m_bottom[k]);
    EXPECT_EQ(strip[k].slot, k);
    EXPECT_EQ(strip[k].count, 4);
  }

  // Once the digger has them, they are only reordered.
  s.m_bottomCount = 0;
  view.Clear();
  SwitchSortOrder();
  EXPECT_EQ(std::vector<int>(s.m_bottom, s.m_bottom + 4), bottom);
  EXPECT_TRUE(InZone(Placements(view), 4).empty());
}

TEST_F(ApplyOptionsTest, ComputerSeatsShownPlaysFollowTheOrderAndTheSides) {
  // Clearing the bottom count keeps strip placements out of the log.
  s.m_bottomCount = 0;
  ShowPlay(1, 3);
  // Seat 2 is the human here, whose shown play must not reverse and must not be placed again.
  ShowPlay(2, 2);
  s.m_lastPlay[3].count = CALL_FIRST_PASS;  // a pass phrase shows no cards
  const std::vector<int> seat1(s.m_lastPlay[1].cards, s.m_lastPlay[1].cards + 3);
  const std::vector<int> human(s.m_lastPlay[2].cards, s.m_lastPlay[2].cards + 2);

  SwitchSortOrder();
  EXPECT_EQ(std::vector<int>(s.m_lastPlay[1].cards, s.m_lastPlay[1].cards + 3),
            std::vector<int>(seat1.rbegin(), seat1.rend()));
  EXPECT_EQ(std::vector<int>(s.m_lastPlay[2].cards, s.m_lastPlay[2].cards + 2), human) << "the human's stays";
  const std::vector<Placed> placed = Placements(view);
  // Only seat 1's three shown cards are placed again. The human's play and seat 3's pass place
  // nothing.
  const std::vector<Placed> left = InZone(placed, -1);
  ASSERT_EQ(left.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(left[k].card, s.m_lastPlay[1].cards[k]);
  EXPECT_TRUE(InZone(placed, -2).empty());
  EXPECT_TRUE(InZone(placed, -3).empty());

  // Clockwise play only: seat 1's play moves to the right half, in the same order.
  view.Clear();
  const int oldX = s.m_cardPos[s.m_lastPlay[1].cards[0]].x;
  s.Human().clockwise = 1;
  // Passing the current sort flag means no reversal this time, so seat 1's cards keep the reversed
  // order from the earlier switch and only move.
  ApplyOptionsToTable(s, view, s.Human().sortBigFirst);
  EXPECT_EQ(std::vector<int>(s.m_lastPlay[1].cards, s.m_lastPlay[1].cards + 3),
            std::vector<int>(seat1.rbegin(), seat1.rend()));
  EXPECT_LT(oldX, s.m_layout.width / 2);
  EXPECT_GT(s.m_cardPos[s.m_lastPlay[1].cards[0]].x, s.m_layout.width / 2);
}

TEST_F(ApplyOptionsTest, UnchangedOrderRelaysHandsWithoutReversing) {
  s.m_selected[3] = 1;
  ClassifySelection(s);
  const std::vector<int> hand = Hand(SEAT_HUMAN);
  // The old and new sort flags are equal, so the hand is laid out again without being reversed.
  ApplyOptionsToTable(s, view, s.Human().sortBigFirst);
  EXPECT_EQ(Hand(SEAT_HUMAN), hand);
  EXPECT_EQ(s.m_selected[3], 1);
  const std::vector<Placed> placed = Placements(view);
  // One placement for each card plus one more for the card at position 3, which is placed raised
  // again. No bottom placements are made because nothing was reversed.
  EXPECT_EQ(InZone(placed, 2).size(), hand.size() + 1) << "every card, the raised one placed raised again";
  EXPECT_TRUE(InZone(placed, 4).empty());
}

TEST_F(ApplyOptionsTest, NothingMovesWhileThePackIsBeingDealt) {
  // Cards still in the pack mean dealing is in progress, so ApplyOptionsToTable records nothing
  // and reorders nothing, even though the sort flag was flipped.
  s.m_pack.count = 10;
  const std::vector<int> hand = Hand(SEAT_HUMAN);
  const std::vector<int> bottom(s.m_bottom, s.m_bottom + 4);
  SwitchSortOrder();
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(Hand(SEAT_HUMAN), hand);
  EXPECT_EQ(std::vector<int>(s.m_bottom, s.m_bottom + 4), bottom);
}

}  // namespace
