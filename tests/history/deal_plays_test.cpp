// 本局出牌's lines: a scripted deal line by line, and self-played deals of
// both packs followed frame by frame through their replay: every bid, play
// and pass in order, rounds that open with each lead, and no card the human
// has not been shown (the bottom cards only once turned up).
#include <algorithm>
#include <set>

#include "history/deal_plays.h"
#include "history_support.h"
#include "scripted_deal.h"
#include "rules/variants.h"

namespace {

using Kind = PlayLine::Kind;

// Builders for expected lines, whose fields are kind, seat, round, bid and cards; a bid line has
// round 0 and a play or pass has bid 0.
PlayLine Bid(int seat, int bid) { return {Kind::BID, seat, 0, bid, {}}; }
PlayLine Play(int seat, int round, std::vector<int> cards) { return {Kind::PLAY, seat, round, 0, std::move(cards)}; }
PlayLine Pass(int seat, int round) { return {Kind::PASS, seat, round, 0, {}}; }

TEST(DealPlayLinesTest, AScriptedDealInOrderWithItsRoundsAndTheBottomOnceShown) {
  const DealRecord deal = RecordScriptedDeal();
  const std::vector<PlayLine> bids = {Bid(3, 0), Bid(1, 2), Bid(2, 0)};
  // Seat 1 bid highest, so it is the digger and the bottom line is its own.
  const PlayLine bottom{Kind::BOTTOM, 1, 0, 0, {1, 14, 25, 51}};  // highest first
  // Two passes in a row end a round: after 40, seats 2 and 3 pass, so seat 1 opens round 2 with 24
  // and 26; after seats 3 and 1 pass, seat 2 opens round 3.
  const std::vector<PlayLine> plays = {Play(1, 1, {48}), Play(2, 1, {44}),     Pass(3, 1),       Play(1, 1, {40}),
                                       Pass(2, 1),       Pass(3, 1),           Play(1, 2, {24, 26}), Play(2, 2, {20, 21}),
                                       Pass(3, 2),       Pass(1, 2),           Play(2, 3, {5})};
  struct Case {
    const char* when;
    PlaysShown progress;
    std::vector<PlayLine> expected;
  };
  const auto join = [](std::vector<PlayLine> a, const std::vector<PlayLine>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Progress is bids shown, turns shown and whether the bottom is face up; the bottom line needs
  // the flag even after all three bids, and counts beyond the record give the whole deal.
  const Case cases[] = {
      {"dealt", {0, 0, false}, {}},
      {"two bids", {2, 0, false}, {bids[0], bids[1]}},
      {"the bidding over, the bottom still face down", {3, 0, false}, bids},
      {"the bottom turned up", {3, 0, true}, join(bids, {bottom})},
      {"four turns", {3, 4, true}, join(join(bids, {bottom}), {plays.begin(), plays.begin() + 4})},
      {"everything", WholeDeal(deal, true), join(join(bids, {bottom}), plays)},
      {"beyond the record", {9, 99, true}, join(join(bids, {bottom}), plays)},
  };
  for (const Case& c : cases) EXPECT_EQ(DealPlayLines(deal, c.progress), c.expected) << c.when;
  EXPECT_EQ(DealPlayLines(RecordScriptedDeal(2), WholeDeal(deal, true)), join(join(bids, {bottom}), plays))
      << "the short pack";
}

// No bids give 0; bids 1, 2, 0 by seats 2, 3, 1 give seat 3, and all passes starting with seat 2
// give seat 2.
TEST(DealPlayLinesTest, TheDiggerIsTheHighestBidderOrTheFirstBidderWhenAllPass) {
  struct Case {
    std::vector<BidEntry> bids;
    int digger;
  };
  const Case cases[] = {
      {{}, 0},
      {{{2, 0}, {3, 0}, {1, 0}}, 2},
      {{{2, 1}, {3, 2}, {1, 0}}, 3},
      {{{3, 0}, {1, 3}}, 1},
      {{{1, 1}, {2, 0}, {3, 0}}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(DiggerAfter(c.bids), c.digger) << c.bids.size() << " bids";
}

// Every card on any line, bottom line included, for comparison with what the human has been shown.
std::set<int> CardsIn(const std::vector<PlayLine>& lines) {
  std::set<int> cards;
  for (const PlayLine& l : lines) cards.insert(l.cards.begin(), l.cards.end());
  return cards;
}

// At each frame the lines are built anew from that frame's progress, so a bid, bottom, play or
// pass frame must add exactly one line and any other frame none.
TEST(DealPlayLinesTest, SelfPlayedDealsOfBothPacksFollowedThroughTheirReplay) {
  for (int k = 0; k < 8; ++k) {
    const DealRecord deal = RecordedDeal(k);
    SCOPED_TRACE("deal " + std::to_string(k) + ", game type " + std::to_string(deal.gameType));
    const ReplayResult replay = ReplayRecordedDeal(deal);
    ASSERT_TRUE(replay.consistent) << replay.reason;
    std::set<int> shown;  // played, or the bottom once turned up
    std::size_t lastCount = 0;
    // Starts at 2, so the first play opens round 1, just as a play after two straight passes opens
    // the next round.
    int passesInARow = 2;
    int round = 0;
    for (int step = 0; step < static_cast<int>(replay.frames.size()); ++step) {
      const ReplayFrame& f = replay.frames[static_cast<std::size_t>(step)];
      const std::vector<PlayLine> lines = DealPlayLines(deal, ReplayProgress(replay.frames, step));
      const bool adds = f.kind == ReplayFrame::BID || f.kind == ReplayFrame::BOTTOM || f.kind == ReplayFrame::PLAY ||
                        f.kind == ReplayFrame::PASS;
      ASSERT_EQ(lines.size(), lastCount + (adds ? 1 : 0)) << "step " << step;
      lastCount = lines.size();
      if (!adds) continue;
      const PlayLine& last = lines.back();
      EXPECT_EQ(last.seat, f.seat) << "step " << step;
      switch (f.kind) {
        case ReplayFrame::BID:
          EXPECT_EQ(last.kind, Kind::BID);
          EXPECT_EQ(last.bid, f.bid);
          break;
        case ReplayFrame::BOTTOM:
          EXPECT_EQ(last.kind, Kind::BOTTOM);
          // Compared as sets, because the line orders the bottom cards highest first rather than
          // as recorded.
          EXPECT_EQ(std::set<int>(last.cards.begin(), last.cards.end()),
                    std::set<int>(deal.bottom.begin(), deal.bottom.end()));
          shown.insert(deal.bottom.begin(), deal.bottom.end());
          break;
        case ReplayFrame::PLAY:
          if (passesInARow >= 2) ++round;
          passesInARow = 0;
          EXPECT_EQ(last.kind, Kind::PLAY);
          EXPECT_EQ(last.round, round) << "step " << step;
          EXPECT_EQ(std::set<int>(last.cards.begin(), last.cards.end()), std::set<int>(f.cards.begin(), f.cards.end()));
          shown.insert(f.cards.begin(), f.cards.end());
          break;
        case ReplayFrame::PASS:
          ++passesInARow;
          EXPECT_EQ(last.kind, Kind::PASS);
          EXPECT_EQ(last.round, round);
          break;
        default: break;
      }
      const std::set<int> listed = CardsIn(lines);
      // std::includes needs sorted ranges, which std::set gives; a bottom card listed before its
      // BOTTOM frame would fail here.
      EXPECT_TRUE(std::includes(shown.begin(), shown.end(), listed.begin(), listed.end()))
          << "step " << step << " lists a card the human has not been shown";
      // A short-pack deal must list no card outside its pack.
      for (int card : listed)
        EXPECT_TRUE(IsCardInPack(PackSizeOf(deal.gameType), card)) << card;
    }
    // The bottom cards face down: only played cards are listed.
    std::set<int> played;
    for (const PlayEntry& p : deal.plays) played.insert(p.cards.begin(), p.cards.end());
    // With the bottom never turned up, the whole deal lists exactly the played cards and no bottom
    // card.
    EXPECT_EQ(CardsIn(DealPlayLines(deal, WholeDeal(deal, false))), played);
  }
}

}  // namespace
