// Fair computer players: what a seat is allowed to see, and decisions that
// do not move when the cards it cannot see change hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "ai/bid_choice.h"
#include "ai/fair_decision.h"
#include "ai/search_context.h"
#include "ai/self_play.h"
#include "flow/bidding_flow.h"
#include "flow/deal_start.h"
#include "flow/null_table.h"
#include "flow/turn_driver.h"
#include "position_builder.h"
#include "random_positions.h"
#include "rules/bidding.h"
#include "rules/dealing.h"

namespace {

bool Shown(const SearchPosition& pos, int card) {
  return card == pos.keyCard || std::count(std::begin(pos.shownBottom), std::end(pos.shownBottom), card) > 0;
}

// The cards the two seats other than the one to move hold and nobody has
// been shown, dealt again between those seats; each keeps its count.
SearchPosition SwapHiddenCards(const SearchPosition& pos, std::mt19937& rng) {
  SearchPosition swapped = pos;
  const int t = pos.turnSeat;
  std::vector<int> cards;
  std::vector<int> owners;
  for (int c = 0; c < CARD_COUNT; ++c) {
    const int o = pos.owners[c];
    if (o >= 1 && o < SEATS && o != t && !Shown(pos, c)) {
      cards.push_back(c);
      owners.push_back(o);
    }
  }
  std::shuffle(owners.begin(), owners.end(), rng);
  for (std::size_t i = 0; i < cards.size(); ++i) swapped.owners[cards[i]] = owners[i];
  return swapped;
}

// The key card as the deal names it: the lowest heart of 4..8 that is not a
// bottom card (everybody knows the hearts it passed over lie in the bottom).
SearchPosition WithDealtKeyCard(SearchPosition pos) {
  for (int key : {49, 45, 41, 37, 33}) {
    if (pos.owners[key] == 0) continue;
    pos.keyCard = key;
    if (pos.owners[key] >= 1 && pos.owners[key] < SEATS) pos.firstSeat = pos.owners[key];
    break;
  }
  return pos;
}

// Positions of real deals, as the players met them: every bid and every
// turn of a few self-played deals (of quick players, whose searches are short).
struct RealPositions {
  std::vector<SearchPosition> bids;
  std::vector<SearchPosition> plays;
};

RealPositions CollectRealPositions(int deals) {
  RealPositions out;
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  for (int k = 0; k < deals; ++k) {
    TableDeal s;
    s.m_gameType = 1 + k % 2;
    s.m_gameLevel = 1;
    for (int seat = 1; seat < SEATS; ++seat) {
      s.m_player[seat] = builtIn[(5 * k + 4 * seat) % builtIn.size()];
      s.m_player[seat].speed = std::max(s.m_player[seat].speed, 90);
    }
    s.Human().animFrames = 0;
    s.m_clock = CalendarClock::Fixed(1700002000 + k);
    NullTable table;
    if (!PrepareTableDeal(s)) continue;
    ShuffleAndDeal(s, table);
    while (s.m_bidTurns < 3) {
      SearchPosition pos = MakeSearchPosition(s);
      pos.abort = nullptr;  // the deal's flag goes with the deal
      out.bids.push_back(pos);
      TakeBid(s, ChooseBid(pos));
    }
    RunBidding(s, table);
    for (int turn = 0; turn < 200 && s.m_dealOver == 0; ++turn) {
      const SearchPosition pos = PrepareComputerTurn(s, table);
      out.plays.push_back(pos);
      out.plays.back().abort = nullptr;
      if (ApplyComputerTurn(s, table, DecideComputerTurn(pos)).kind != TurnOutcome::NEXT_TURN) break;
    }
  }
  return out;
}

void ExpectSameTurn(const TurnDecision& a, const TurnDecision& b) {
  ASSERT_FALSE(a.aborted);
  ASSERT_FALSE(b.aborted);
  ASSERT_EQ(a.choice, b.choice);
  ASSERT_EQ(a.cardCount, b.cardCount);
  for (int i = 0; i < a.cardCount; ++i) ASSERT_EQ(a.cards[i], b.cards[i]);
  ASSERT_EQ(a.nodes, b.nodes);
  ASSERT_EQ(a.thinkMs, b.thinkMs);
  ASSERT_EQ(a.depth, b.depth);
}

TEST(FairDecision, TheSeatSeesItsOwnCardsThePlayedOnesAndWhatWasShown) {
  PositionBuilder b;
  b.Give(1, "3 5 9").Give(2, "4 K K").Give(3, "2 A Q J").Turn(1).Digger(3).Leading();
  const int key = b.Given(2)[0];          // a 4 of seat 2 stands for the key card
  const int shown = b.Given(3)[1];        // the digger's A came from the bottom
  b.Public(key, {shown, 1, 2, 3});        // ... with three played 3s
  const SeatView view = MakeSeatView(b.Build());
  const SearchPosition& known = view.known;
  for (int c : b.Given(1)) EXPECT_EQ(known.owners[c], 1) << "own card " << c;
  EXPECT_EQ(known.owners[key], 2);
  EXPECT_EQ(known.owners[shown], 3);
  EXPECT_EQ(known.owners[b.Given(2)[1]], UNSEEN_OWNER);
  EXPECT_EQ(known.owners[b.Given(3)[0]], UNSEEN_OWNER);
  EXPECT_EQ(known.owners[51], -1) << "a played card stays played";
  EXPECT_EQ(view.perPlace[0], 0);
  EXPECT_EQ(view.perPlace[1], 0);
  EXPECT_EQ(view.perPlace[2], 2);
  EXPECT_EQ(view.perPlace[3], 3);
  EXPECT_EQ(view.unseenCount, 5);
}

TEST(FairDecision, WhileBiddingTheHeartsTheKeyCardPassedOverLieInTheBottom) {
  // The heart 5 is the key card: the heart 4 must be a bottom card.
  PositionBuilder b;
  b.Give(1, "3 3 2").Give(2, "K Q").Give(3, "J T").GiveCard(0, 49).GiveCard(0, 2).GiveCard(2, 45);
  b.Turn(1).Digger(0).Bidding(0).Public(45, {}).FirstSeat(2);
  const SeatView view = MakeSeatView(b.Build());
  EXPECT_EQ(view.known.owners[49], 0);
  EXPECT_EQ(view.known.owners[45], 2);
  EXPECT_EQ(view.known.owners[2], UNSEEN_OWNER);
  EXPECT_EQ(view.perPlace[0], 1);
}

TEST(FairDecision, UnseenCardsAreDealtAgainWithTheirCounts) {
  const SearchPosition pos = RandomBiddingPosition(7);
  const SeatView view = MakeSeatView(pos);
  UnseenDealer dealer(view);
  ASSERT_TRUE(dealer.Varies());
  const SearchPosition first = dealer.Next();
  bool differs = false;
  for (int i = 0; i < 5; ++i) {
    const SearchPosition sample = i == 0 ? first : dealer.Next();
    for (int place = 0; place < SEATS; ++place)
      EXPECT_EQ(std::count(std::begin(sample.owners), std::end(sample.owners), place),
                std::count(std::begin(pos.owners), std::end(pos.owners), place));
    for (int c = 0; c < CARD_COUNT; ++c) {
      if (view.known.owners[c] != UNSEEN_OWNER) {
        EXPECT_EQ(sample.owners[c], pos.owners[c]);
      }
    }
    differs = differs || !std::equal(std::begin(sample.owners), std::end(sample.owners), first.owners);
  }
  EXPECT_TRUE(differs);
}

// The heart of fairness: whatever the other two seats hold between them,
// the seat to move bids and plays the same.
TEST(FairDecision, SwappingHiddenCardsChangesNoBid) {
  std::mt19937 rng(15);
  std::vector<SearchPosition> positions = CollectRealPositions(12).bids;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) positions.push_back(WithDealtKeyCard(RandomBiddingPosition(seed)));
  int evaluationsMoved = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const SearchPosition& pos = positions[i];
    const SearchPosition swapped = SwapHiddenCards(pos, rng);
    SCOPED_TRACE(testing::Message() << "position " << i);
    ASSERT_EQ(FairBidEvaluation(pos), FairBidEvaluation(swapped));
    ASSERT_EQ(ChooseFairBid(pos), ChooseFairBid(swapped));
    const int t = pos.turnSeat;
    if (SearchContext(pos).EvaluateHand(t, 0, 0) != SearchContext(swapped).EvaluateHand(t, 0, 0))
      ++evaluationsMoved;
  }
  // The swaps matter to a player who looks.
  EXPECT_GT(evaluationsMoved, 20);
}

TEST(FairDecision, SwappingHiddenCardsChangesNoPlay) {
  std::mt19937 rng(16);
  std::vector<SearchPosition> positions = CollectRealPositions(6).plays;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) positions.push_back(WithDealtKeyCard(RandomPlayPosition(seed, 6)));
  int allSeeingMoved = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const SearchPosition& pos = positions[i];
    const SearchPosition swapped = SwapHiddenCards(pos, rng);
    SCOPED_TRACE(testing::Message() << "position " << i);
    ExpectSameTurn(DecideFairTurn(pos), DecideFairTurn(swapped));
    if (HasFatalFailure()) return;
    if (DecideComputerTurn(pos).nodes != DecideComputerTurn(swapped).nodes) ++allSeeingMoved;
  }
  EXPECT_GT(allSeeingMoved, 50);
}

FairSettings AtStrength(FairStrength strength) {
  FairSettings settings;
  settings.strength = strength;
  return settings;
}

// The weaker and the stronger players are as blind as the standard one; the
// strongest is checked where its solving decides: late in real deals.
TEST(FairDecision, EveryStrengthBidsAndPlaysTheSameWhateverTheHiddenCards) {
  std::mt19937 rng(17);
  const RealPositions real = CollectRealPositions(5);
  std::vector<SearchPosition> bids = real.bids;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) bids.push_back(WithDealtKeyCard(RandomBiddingPosition(seed)));
  for (FairStrength strength : {FairStrength::WEAK, FairStrength::STRONG}) {
    const FairSettings settings = AtStrength(strength);
    SCOPED_TRACE(testing::Message() << "strength " << static_cast<int>(strength));
    for (std::size_t i = 0; i < bids.size(); ++i) {
      const SearchPosition swapped = SwapHiddenCards(bids[i], rng);
      ASSERT_EQ(FairBidEvaluation(bids[i], settings), FairBidEvaluation(swapped, settings)) << "bid " << i;
      ASSERT_EQ(ChooseFairBid(bids[i], settings), ChooseFairBid(swapped, settings)) << "bid " << i;
    }
    int differsFromStandard = 0;
    for (std::size_t i = 0; i < real.plays.size(); ++i) {
      const SearchPosition& pos = real.plays[i];
      const TurnDecision decision = DecideFairTurn(pos, settings);
      SCOPED_TRACE(testing::Message() << "play " << i);
      ExpectSameTurn(decision, DecideFairTurn(SwapHiddenCards(pos, rng), settings));
      if (HasFatalFailure()) return;
      if (decision.choice != DecideFairTurn(pos).choice) ++differsFromStandard;
      if (strength == FairStrength::WEAK) {
        ASSERT_LE(decision.depth, kWeakDepth);
      }
    }
    // Otherwise the strength would not have been put to the test.
    EXPECT_GT(differsFromStandard, 0);
  }
}

// The strongest player keeps a solver per thread: what it solved before, or
// on another thread at the same time, never changes a decision.
TEST(FairDecision, TheStrongestDecidesAlikeInAnyOrderOnAnyThread) {
  const std::vector<SearchPosition> plays = CollectRealPositions(3).plays;
  const FairSettings strong = AtStrength(FairStrength::STRONG);
  std::vector<TurnDecision> forward;
  for (const SearchPosition& pos : plays) forward.push_back(DecideFairTurn(pos, strong));
  std::vector<TurnDecision> backward(plays.size());
  std::vector<TurnDecision> other(plays.size());
  std::thread worker([&] {
    for (std::size_t i = 0; i < plays.size(); ++i) other[i] = DecideFairTurn(plays[i], strong);
  });
  for (std::size_t i = plays.size(); i-- > 0;) backward[i] = DecideFairTurn(plays[i], strong);
  worker.join();
  for (std::size_t i = 0; i < plays.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "play " << i);
    ExpectSameTurn(forward[i], backward[i]);
    ExpectSameTurn(forward[i], other[i]);
    if (HasFatalFailure()) return;
  }
}

TEST(FairDecision, PlaysItsLastCardAndPassesWhenItHoldsNothingHigher) {
  PositionBuilder last;
  last.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1).Depth(7);
  const TurnDecision out = DecideFairTurn(last.Build());
  EXPECT_EQ(out.choice, 5);
  ASSERT_EQ(out.cardCount, 1);
  EXPECT_EQ(out.cards[0], last.Given(1)[0]);

  // Following a single A with nothing above it: a pass, with the pause the
  // all-seeing player would pretend to think.
  PositionBuilder pass;
  pass.Give(1, "9 8 7").Give(2, "2 J").Give(3, "3 Q").Turn(1).Following(3, 10).Digger(3).Depth(7);
  pass.Player(1, Calm(40));
  const TurnDecision fair = DecideFairTurn(pass.Build());
  const TurnDecision seeing = DecideComputerTurn(pass.Build());
  EXPECT_EQ(fair.choice, -1);
  EXPECT_EQ(fair.thinkMs, seeing.thinkMs);
  EXPECT_GT(fair.thinkMs, 0);
}

TEST(FairDecision, SelfPlayedFairDealsHoldTogether) {
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  NullTable table;
  for (int k = 0; k < 4; ++k) {
    SelfPlaySetup setup;
    setup.gameType = 1 + k % 2;
    for (int seat = 1; seat < SEATS; ++seat) {
      setup.players[seat] = builtIn[(k + 5 * seat) % builtIn.size()];
      setup.fair[seat].on = seat != k % 3 + 1;  // one all-seeing seat among fair ones
      setup.fair[seat].settings.nodeBudget = 50000;  // short decisions: what matters is that they fit
    }
    setup.clock = 1700003000 + k;
    setup.checkInvariants = true;  // a decision that does not fit the deal aborts
    const SelfPlayDeal deal = PlaySelfPlayDeal(setup, table);
    EXPECT_NE(deal.winner, 0);
    EXPECT_EQ(deal.scores[1] + deal.scores[2] + deal.scores[3], 0);
  }
}

}  // namespace
