/*
 * Plays whole deals with computer players in every seat. DealAndBid builds a table deal from the
 * setup, deals, records the hands and bottom, and runs the bidding. PlaySelfPlayDeal then repeats
 * one cycle until a seat goes out: take a position snapshot, decide, time and record the turn,
 * then apply it. After that it scores the deal. Each seat decides in the FairMode the setup gives
 * it. When invariant checks are on, they run after every step and abort the process with the
 * setup's clock in the message, so the same deal can be dealt again.
 */
#include "ai/self_play.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "ai/bid_choice.h"
#include "flow/bidding_flow.h"
#include "flow/deal_start.h"
#include "flow/turn_driver.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"

namespace {

// A deal that cannot end within this many turns is a fault of the engine.
constexpr int kMaxTurns = 1000;

// The clock is printed because the setup's clock fixes the shuffle, so this is what reproduces the
// failing deal; abort ends the process at once instead of returning.
[[noreturn]] void FailLoudly(const SelfPlaySetup& setup, const std::string& what) {
  std::fprintf(stderr, "selfplay: deal with clock %lld: %s\n", static_cast<long long>(setup.clock),
               what.c_str());
  std::abort();
}

void Check(const SelfPlaySetup& setup, const DealState& s, const char* step) {
  // Off by default; the checks cost time on every step.
  if (!setup.checkInvariants) return;
  const std::string fault = CheckDealInvariants(s);
  if (!fault.empty()) FailLoudly(setup, std::string("after ") + step + ": " + fault);
}

double ThreadCpuMs() {
  timespec t{};
  // Processor time of the calling thread only, so time spent waiting or used by other threads is
  // not counted.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

const FairMode& ModeOf(const SelfPlaySetup& setup, int seat) {
  // A seat outside 1..SEATS-1 gets this default mode; it is static so the returned reference stays
  // valid.
  static const FairMode kAllSeeing;
  return seat >= 1 && seat < SEATS ? setup.fair[seat] : kAllSeeing;
}

// Every seat bids by ChooseBid in turn order; a bid counts only when higher
// and a bid of 3 ends the bidding.
void BidAllSeats(const SelfPlaySetup& setup, TableDeal& s, TableView& view, SelfPlayDeal& deal) {
  while (s.m_bidTurns < 3) {
    const int seat = s.m_turnSeat;
    const double cpuStart = ThreadCpuMs();
    const int b = ChooseBidInMode(s, seat, ModeOf(setup, seat));
    // Only the ChooseBidInMode call sits between the two readings, so applying the bid and
    // updating the view are not counted.
    deal.bidCpuMs.push_back(ThreadCpuMs() - cpuStart);
    deal.bids.emplace_back(seat, b);
    const DealStep step = ApplyBid(s, seat, b, Bidder::Computer);
    // A bid of 3 ends the bidding, so the seats that have not bid yet are marked as having made no
    // bid.
    if (step.bid == 3) MarkUnbidSeatsNoBid(s, seat);
    view.NoteDealStep(s, step);
  }
}

}  // namespace

TableDeal DealAndBid(const SelfPlaySetup& setup, TableView& view, SelfPlayDeal& deal) {
  TableDeal s;
  s.m_gameType = setup.gameType;
  s.m_gameLevel = setup.gameLevel;
  for (int seat = 1; seat < SEATS; ++seat) s.m_player[seat] = setup.players[seat];
  CARDPLAYER& options = s.Human();
  options.soundOn = 0;
  options.animFrames = 0;
  options.sortBigFirst = setup.sortBigFirst;
  // A fixed clock makes the shuffle and every personality draw depend on setup.clock alone.
  s.m_clock = CalendarClock::Fixed(setup.clock);

  if (!PrepareTableDeal(s)) FailLoudly(setup, "no such game type");
  ShuffleAndDeal(s, view);
  Check(setup, s, "dealing");
  // The hands are copied before the bidding, while they are still as dealt and the digger has not
  // taken the bottom cards.
  for (int seat = 1; seat < SEATS; ++seat)
    deal.hands[seat].assign(s.m_hand[seat], s.m_hand[seat] + s.m_handLen[seat]);
  std::copy(std::begin(s.m_bottom), std::end(s.m_bottom), deal.bottom);
  deal.firstSeat = s.m_firstSeat;

  BidAllSeats(setup, s, view, deal);
  RunBidding(s, view);  // the bids are in: the digger takes the bottom cards
  Check(setup, s, "bidding");
  deal.digger = s.m_digger;
  deal.bid = s.m_bid;
  return s;
}

SelfPlayDeal PlaySelfPlayDeal(const SelfPlaySetup& setup, TableView& view) {
  SelfPlayDeal deal;
  TableDeal s = DealAndBid(setup, view, deal);
  for (int turn = 0;; ++turn) {
    // Checked before each turn, so the process aborts when kMaxTurns turns have been applied and
    // no seat has gone out.
    if (turn == kMaxTurns) FailLoudly(setup, "the deal did not end");
    // The decision runs on this copied position, not on the live deal.
    const SearchPosition pos = PrepareComputerTurn(s, view);
    SelfPlayTurn& record = deal.turns.emplace_back();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    const TurnDecision decision = DecideTurn(pos, ModeOf(setup, pos.turnSeat));
    // Wall-clock time, which grows on a busy machine, is kept next to the thread's processor time.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    record.decisionCpuMs = ThreadCpuMs() - cpuStart;
    record.seat = decision.seat;
    record.choice = decision.choice;
    record.cards.assign(decision.cards, decision.cards + decision.cardCount);
    record.nodes = decision.nodes;
    record.decisionMs = took.count();

    const TurnOutcome outcome = ApplyComputerTurn(s, view, decision);
    // A decision that the deal cannot take is treated as an engine fault and aborts.
    if (outcome.kind == TurnOutcome::DROPPED) FailLoudly(setup, "a decision did not fit the deal");
    Check(setup, s, "a turn");
    if (outcome.kind == TurnOutcome::SEAT_WENT_OUT) {
      deal.winner = outcome.seat;
      break;
    }
  }
  // The deal is marked over with its winner before ScoreFinishedDeal is called.
  s.m_dealOver = deal.winner;
  const DealScore score = ScoreFinishedDeal(s);
  view.NoteDealStep(s, DealStep::Ended(deal.winner));
  for (int seat = 1; seat < SEATS; ++seat) deal.scores[seat] = score.change[seat];
  return deal;
}
