// The server's deal: every move checked before the rules see it, and whole
// deals that end with a zero-sum score.
#include <gtest/gtest.h>

#include <set>

#include "net/net_deal.h"
#include "net/seat_position.h"
#include "net/seat_state_of.h"

namespace {

// The lowest card of the seat: a single, which any seat that leads may play.
int LowestCard(const NetDeal& deal, int seat) {
  // The seat's cards sit in m_hand[seat][0 .. m_handLen[seat]-1]; this reads the last of them, the
  // card the comment above calls the lowest.
  const DealState& s = deal.State();
  return s.m_hand[seat][s.m_handLen[seat] - 1];
}

// Nobody bids; the one who leads plays its lowest card, the others pass.
void PlayOneStep(NetDeal& deal) {
  // Each call makes exactly one accepted move by whoever TurnSeat names, so a loop of calls walks
  // a deal through bidding and play until DealPhase::OVER.
  const int seat = deal.TurnSeat();
  if (deal.Phase() == DealPhase::BIDDING) {
    // A bid of 0 is no bid. ASSERT_EQ in a void helper returns only from this helper on failure,
    // so the calling loops also check the state after every step.
    ASSERT_EQ(deal.Bid(seat, 0, Bidder::Person), MoveError::NONE);
  } else if (deal.Leads(seat)) {
    const int card = LowestCard(deal, seat);
    ASSERT_EQ(deal.Play(seat, &card, 1), MoveError::NONE);
  } else {
    // A seat that does not lead never tries to beat the table; it passes, so every trick is won by
    // its leader's single.
    ASSERT_EQ(deal.Pass(seat, 0), MoveError::NONE);
  }
}

// Configure comes before Start. The game number is 1 or 2 in these tests, and each test picks its
// own seed so its deal is fixed by that seed.
NetDeal StartedDeal(std::uint64_t seed, int game = 1) {
  NetDeal deal;
  deal.Configure(game, 2);
  TableRandom random(seed);
  deal.Start(random);
  return deal;
}

// For both games, the cards with an owner of 0 or more must number m_packSize, and the three hands
// plus the 4-card bottom must add up to the same count.
TEST(NetDeal, DealsEveryCardOnceAndTheKeyCardsHolderBidsFirst) {
  for (int game : {1, 2}) {
    const NetDeal deal = StartedDeal(7, game);
    const DealState& s = deal.State();
    int inPlay = 0;
    for (int card = 0; card < CARD_COUNT; ++card) inPlay += s.m_owner[card] >= 0 ? 1 : 0;
    EXPECT_EQ(inPlay, s.m_packSize);
    EXPECT_EQ(s.m_handLen[1] + s.m_handLen[2] + s.m_handLen[3] + 4, s.m_packSize);
    // Bidding opens with the seat that holds m_keyCard.
    EXPECT_EQ(deal.TurnSeat(), s.m_owner[s.m_keyCard]);
    // CheckDealInvariants returns "" when every rule holds; the game is streamed so a failure
    // tells which game broke it.
    EXPECT_EQ(CheckDealInvariants(s), "") << game;
  }
}

TEST(NetDeal, TwoTablesGetDifferentDeals) {
  const NetDeal a = StartedDeal(1);
  const NetDeal b = StartedDeal(2);
  // The owner arrays are compared card by card; one card dealt to a different place is enough for
  // the deals of seeds 1 and 2 to differ.
  EXPECT_FALSE(std::equal(std::begin(a.State().m_owner), std::end(a.State().m_owner), std::begin(b.State().m_owner)));
}

TEST(NetDeal, RefusesMovesOutOfTurnOutOfPhaseOrAgainstTheRules) {
  NetDeal deal = StartedDeal(11);
  const int first = deal.TurnSeat();
  const int other = NextSeat(first);
  const int card = LowestCard(deal, first);
  // The turn is checked before the value: seat `other` is refused for the turn even though a bid
  // of 1 would be valid.
  EXPECT_EQ(deal.Bid(other, 1, Bidder::Person), MoveError::NOT_YOUR_TURN);
  // Bids run from 0 to 3, so 4 is refused.
  EXPECT_EQ(deal.Bid(first, 4, Bidder::Person), MoveError::BAD_BID);
  // Playing is refused while the bidding is still on.
  EXPECT_EQ(deal.Play(first, &card, 1), MoveError::NO_DEAL);
  ASSERT_EQ(deal.Bid(first, 2, Bidder::Person), MoveError::NONE);
  EXPECT_EQ(deal.Bid(other, 1, Bidder::Person), MoveError::BAD_BID) << "not above the bid before";
  // A bid equal to the last one is refused, just as a lower one is.
  EXPECT_EQ(deal.Bid(other, 2, Bidder::Person), MoveError::BAD_BID);
  // A bid of 3 ends the bidding at once. The bidder digs and takes the 4 bottom cards, so its hand
  // is HandSize() + 4.
  ASSERT_EQ(deal.Bid(other, 3, Bidder::Person), MoveError::NONE);
  ASSERT_EQ(deal.Phase(), DealPhase::PLAYING) << "a bid of 3 ends the bidding";
  EXPECT_EQ(deal.State().m_digger, other);
  EXPECT_EQ(deal.State().m_handLen[other], deal.State().HandSize() + 4);

  // The first bidder leads, not the digger.
  const int leader = deal.TurnSeat();
  EXPECT_EQ(leader, first);
  // `s` is a reference, so the reads below see each move as it is made.
  const DealState& s = deal.State();
  const int own = LowestCard(deal, leader);
  const int notOwn = s.m_hand[NextSeat(leader)][0];
  const int twice[] = {own, own};
  // 60 is not a card: the protocol test refuses any number above 51.
  const int bad[] = {own, 60};
  // This pairs the seat's first card with its last; it is a pattern only if both are in the same
  // rank group, hence the check before expecting NOT_A_PATTERN.
  int two[2] = {s.m_hand[leader][0], own};
  EXPECT_EQ(deal.Pass(leader, 0), MoveError::MUST_LEAD);
  EXPECT_EQ(deal.Play(leader, &notOwn, 1), MoveError::NOT_YOUR_CARDS);
  EXPECT_EQ(deal.Play(leader, twice, 2), MoveError::BAD_CARDS);
  EXPECT_EQ(deal.Play(leader, bad, 2), MoveError::BAD_CARDS);
  EXPECT_EQ(deal.Play(leader, nullptr, 0), MoveError::BAD_CARDS);
  if (RankGroup(two[0]) != RankGroup(two[1])) {
    EXPECT_EQ(deal.Play(leader, two, 2), MoveError::NOT_A_PATTERN);
  }
  // The owner is read before the play so that it can be compared with the owner after it.
  const std::int32_t owner = s.m_owner[own];

  ASSERT_EQ(deal.Play(leader, &own, 1), MoveError::NONE);
  EXPECT_EQ(owner, leader);
  // A played card's owner becomes the negative of the seat that played it. The sign marks the card
  // as gone and still says who played it.
  EXPECT_EQ(s.m_owner[own], -leader);
  const int next = deal.TurnSeat();
  // Something no higher than the single on the table cannot beat it.
  for (int i = 0; i < s.m_handLen[next]; ++i) {
    const int c = s.m_hand[next][i];
    // By what this test expects, a card whose RankGroup is equal to or larger than the led card's
    // cannot beat it. Only the first such card is tried.
    if (RankGroup(c) >= RankGroup(own)) {
      EXPECT_EQ(deal.Play(next, &c, 1), MoveError::CANNOT_BEAT);
      break;
    }
  }
  // The leader has just moved, so the turn has passed and its next play is out of turn.
  EXPECT_EQ(deal.Play(leader, &s.m_hand[leader][0], 1), MoveError::NOT_YOUR_TURN);
  EXPECT_EQ(CheckDealInvariants(s), "");
}

TEST(NetDeal, WholeDealsEndWithAZeroSumScore) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // Seeds 1 to 20 alternate the games: even seeds play game 2 and odd seeds game 1.
    NetDeal deal = StartedDeal(seed, seed % 2 == 0 ? 2 : 1);
    // The cap of 200 steps stops a deal that never ends from looping forever; the assert on OVER
    // below then reports it.
    for (int step = 0; step < 200 && deal.Phase() != DealPhase::OVER; ++step) {
      PlayOneStep(deal);
      ASSERT_EQ(CheckDealInvariants(deal.State()), "") << "seed " << seed << " step " << step;
    }
    ASSERT_EQ(deal.Phase(), DealPhase::OVER) << seed;
    EXPECT_EQ(deal.State().m_digger, deal.State().m_firstSeat) << "nobody bid: the first bidder digs";
    const DealScore& score = deal.Score();
    // The three changes add up to zero, and the winner's change is never zero.
    EXPECT_EQ(score.change[1] + score.change[2] + score.change[3], 0);
    EXPECT_NE(score.change[deal.Winner()], 0);
  }
}

// What a seat is sent holds its own hand and no card of another hand.
TEST(SeatView, ShowsOwnHandOnlyAndTheBottomOnceTaken) {
  NetDeal deal = StartedDeal(5);
  for (int step = 0; step < 40 && deal.Phase() != DealPhase::OVER; ++step) {
    for (int seat = 1; seat <= 3; ++seat) {
      SeatState st;
      FillDealView(deal, seat, st);
      const DealState& s = deal.State();
      std::set<int> hand(st.hand.begin(), st.hand.end());
      // For every card, the view's hand holds it exactly when the seat owns it, so no card of
      // another hand or of the bottom can appear in it.
      for (int card = 0; card < CARD_COUNT; ++card) EXPECT_EQ(hand.count(card) == 1, s.m_owner[card] == seat);
      // The bottom is shown only after the bidding ends.
      EXPECT_EQ(st.bottom.empty(), deal.Phase() == DealPhase::BIDDING);
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(st.seats[k].count, s.m_cardsLeft[k]);
    }
    PlayOneStep(deal);
  }
}

// The client's position puts its own cards, the plays and the public cards
// where they are, and as many unseen cards in each place as that place holds.
TEST(SeatPosition, KeepsTheCountsOfEveryPlace) {
  NetDeal deal = StartedDeal(9);
  for (int step = 0; step < 30 && deal.Phase() != DealPhase::OVER; ++step) {
    const int seat = deal.TurnSeat();
    SeatState st;
    FillDealView(deal, seat, st);
    // The position is built only from what the seat was sent, so the unseen cards have to be
    // placed by guessing.
    const SearchPosition pos = PositionForSeat(st, Personality{}, CalendarClock::Fixed(1));
    const DealState& s = deal.State();
    int perPlace[SEATS] = {};
    for (int card = 0; card < CARD_COUNT; ++card) {
      const int owner = pos.owners[card];
      // Cards the seat can see, its own and the played ones (owner below 0), must stay exactly
      // where they are; only cards it cannot see may be moved.
      if (s.m_owner[card] == seat || s.m_owner[card] < 0) {
        EXPECT_EQ(owner, s.m_owner[card]) << card;
      }
      if (owner >= 0) ++perPlace[owner];
    }
    // Place 0 is the bottom. It holds 4 unseen cards while the bidding is on and none once the
    // digger has taken them.
    EXPECT_EQ(perPlace[0], deal.Phase() == DealPhase::BIDDING ? 4 : 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(perPlace[k], s.m_cardsLeft[k]) << k;
    PlayOneStep(deal);
  }
}

}  // namespace
