/*
 * Plays a deal with every hand known on to its end for one seat's side. It also applies bids,
 * plays and the taking of the bottom to a position. DealJudge tries an exact solve at the start,
 * and again whenever the table has shrunk enough. Between tries it plays one move chosen by the
 * computer players' search, and once any such move is made the answer is marked not exact. Solves
 * share the solver's table until Begin clears it.
 */
#include "ai/review_judge.h"

#include <algorithm>

#include "ai/turn_decision.h"

namespace {

// After a solve gives up, the search plays this many cards before the next try.
constexpr int kCardsBetweenSolves = 4;
// More turns than any deal has: a search that never ends the deal is cut off.
constexpr int kMaxTurns = 400;

// Two seats are on one side when both are the digger or neither is.
bool SameSide(const SearchPosition& pos, int a, int b) { return (a == pos.digger) == (b == pos.digger); }

int CardsAtTable(const SearchPosition& pos) {
  int n = 0;
  for (int seat = 1; seat < SEATS; ++seat) n += pos.aiCardsLeft[seat];
  return n;
}

}  // namespace

// Only owners 1..SEATS-1 are counted: bottom cards (owner 0) and played cards (negative owners)
// count for nobody.
void CountCards(SearchPosition& pos) {
  std::fill(std::begin(pos.aiCardsLeft), std::end(pos.aiCardsLeft), 0);
  for (int c = 0; c < CARD_COUNT; ++c)
    if (pos.owners[c] >= 1 && pos.owners[c] < SEATS) ++pos.aiCardsLeft[pos.owners[c]];
}

bool DealOver(const SearchPosition& pos) {
  for (int seat = 1; seat < SEATS; ++seat)
    if (pos.aiCardsLeft[seat] == 0) return true;
  return false;
}

void ApplyPlay(SearchPosition& pos, int row, const std::int32_t* cards) {
  const int seat = pos.turnSeat;
  if (row >= 0) {
    const int n = PatternCardCount(row);
    // A played card gets the negated seat as its owner, so CountCards no longer counts it in a
    // hand.
    for (int k = 0; k < n; ++k) pos.owners[cards[k]] = -seat;
    pos.aiCardsLeft[seat] -= n;
    pos.tablePattern = row;
    pos.lastPlaySeat = seat;
  }
  // A pass leaves the table row and lastPlaySeat alone, so when the turn comes back to
  // lastPlaySeat that seat leads again.
  pos.turnSeat = NextSeat(seat);
}

void ApplyBidTo(SearchPosition& pos, int bid, int& highestBid) {
  const bool counts = bid > highestBid;
  if (counts) {
    highestBid = bid;
    pos.highestBid = bid;
    pos.digger = pos.turnSeat;
  }
  // A counted 3 ends the bidding at once; otherwise each bid is one more turn, so bids 1, 0, 2 end
  // it with bidTurns 3.
  pos.bidTurns = counts && bid == 3 ? 3 : pos.bidTurns + 1;
  pos.turnSeat = NextSeat(pos.turnSeat);
}

void TakeBottom(SearchPosition& pos, int& highestBid) {
  if (pos.digger == 0) {
    pos.digger = pos.firstSeat;
    highestBid = 1;
    pos.highestBid = 1;
  }
  int shown = 0;
  for (int c = 0; c < CARD_COUNT; ++c)
    if (pos.owners[c] == 0) {
      pos.owners[c] = pos.digger;
      // The first four bottom cards in card order are recorded as shown.
      if (shown < 4) pos.shownBottom[shown++] = c;
    }
  CountCards(pos);
  pos.bidTurns = 3;
  pos.turnSeat = pos.lastPlaySeat = pos.firstSeat;
  pos.tablePattern = -1;
}

DealJudge::DealJudge(const JudgeLimits& limits, int tableBits) : m_solver(tableBits), m_limits(limits) {
  // Keeping the table lets the solves after Begin reuse what earlier ones proved.
  m_solver.SetKeepTable(true);
}

DealOutcome DealJudge::Outcome(SearchPosition pos, int seat) { return PlayOn(pos, seat, 0); }

DealOutcome DealJudge::Outcome(SearchPosition pos, int seat, std::int64_t firstSolveNodes) {
  return PlayOn(pos, seat, firstSolveNodes);
}

DealOutcome DealJudge::PlayOn(SearchPosition& pos, int seat, std::int64_t firstSolveNodes) {
  bool searched = false;
  // The first size check is atTable <= solveFrom. After a failed solve at 28 cards, lastTry
  // becomes 28 and the next try waits for 24 or fewer.
  int lastTry = m_limits.solveFrom + kCardsBetweenSolves;
  for (int turn = 0; turn < kMaxTurns; ++turn) {
    for (int s = 1; s < SEATS; ++s)
      if (pos.aiCardsLeft[s] == 0) return {SameSide(pos, seat, s), !searched};
    const int atTable = CardsAtTable(pos);
    const bool small = atTable <= lastTry - kCardsBetweenSolves;
    if (turn == 0 || small) {
      std::int64_t limit = small ? m_limits.solveNodes : m_limits.quickNodes;
      if (turn == 0 && firstSolveNodes > 0) limit = firstSolveNodes;
      m_solver.SetNodeLimit(limit);
      const SolveResult r =
          m_solver.SolveValue(SolverStateOf(pos.owners, pos.digger, pos.turnSeat, pos.lastPlaySeat, pos.tablePattern));
      // The solver answers for the seat to move, and that answer is turned to the asked seat's
      // side. It is exact only when no searched move has been made.
      if (r.solved) return {SameSide(pos, seat, pos.turnSeat) == r.sideWins, !searched};
      if (small) lastTry = atTable;
    }
    searched = true;
    pos.searchDepth = m_limits.playoutDepth;
    const TurnDecision d = DecideComputerTurn(pos);
    if (d.choice < 0 && pos.turnSeat == pos.lastPlaySeat) break;  // a lead passed: nothing sound to go on
    ApplyPlay(pos, d.choice, d.cards);
  }
  // Running out of turns, or a lead that passes, reports a loss marked not exact.
  return {false, false};
}
