/*
 * Checks a recorded deal step by step while keeping a position with every hand known, and shows
 * each step to a ReviewWalk before applying it. Dealt builds the start from the hands and the
 * bottom. The bids are checked and applied through ApplyBidTo, and TakeBottom closes the bidding.
 * Each play is checked by CheckPlay and applied with ApplyPlay. The first fault ends the walk and
 * is returned as text; the callbacks for the steps before it have already run.
 */
#include "ai/review_walk.h"

#include <algorithm>
#include <vector>

#include "ai/review_judge.h"
#include "rules/dealing.h"
#include "rules/variants.h"

namespace {

std::string Seat(int seat) { return "seat " + std::to_string(seat); }

// The hands and the bottom as dealt, the first bidder to bid.
std::string Dealt(const ReviewInput& deal, SearchPosition& pos) {
  if (!IsGameType(deal.gameType)) return "game type " + std::to_string(deal.gameType) + " is unknown";
  const int packSize = PackSizeOf(deal.gameType);
  const std::size_t handSize = static_cast<std::size_t>(HandSizeOfPack(packSize));
  // Cards outside the deal keep owner -1. take marks each card it accepts, so a repeat anywhere in
  // the hands or the bottom is refused.
  std::fill(std::begin(pos.owners), std::end(pos.owners), -1);
  std::vector<bool> seen(CARD_COUNT);
  const auto take = [&](int card, int owner) {
    if (card < 0 || card >= CARD_COUNT || !IsCardInPack(packSize, card) || seen[card]) return false;
    seen[card] = true;
    pos.owners[card] = owner;
    return true;
  };
  for (int seat = 1; seat < SEATS; ++seat) {
    if (deal.hands[seat].size() != handSize)
      return Seat(seat) + " was dealt " + std::to_string(deal.hands[seat].size()) + " cards";
    for (int card : deal.hands[seat])
      if (!take(card, seat)) return Seat(seat) + " holds card " + std::to_string(card) + " wrongly";
  }
  if (deal.bottom.size() != 4) return "there are " + std::to_string(deal.bottom.size()) + " bottom cards";
  for (int card : deal.bottom)
    if (!take(card, 0)) return "the bottom holds card " + std::to_string(card) + " wrongly";
  // Seat 0 passes this check: it means nobody is to be reviewed.
  if (deal.humanSeat < 0 || deal.humanSeat >= SEATS)
    return "human seat " + std::to_string(deal.humanSeat) + " is no seat";

  // The key card as the dealing chooses it.
  DealState table;
  std::copy(std::begin(pos.owners), std::end(pos.owners), table.m_owner);
  pos.keyCard = ChooseKeyCard(table);
  // The key card's holder bids first. A turnSeat equal to lastPlaySeat is how the position marks a
  // lead.
  pos.firstSeat = pos.turnSeat = pos.lastPlaySeat = pos.owners[pos.keyCard];
  // Digger 0 and bidTurns 0 mean nobody has bid yet.
  pos.digger = 0;
  pos.bidTurns = 0;
  pos.tablePattern = -1;
  pos.gameType = deal.gameType;
  // A fixed clock makes the personality draws the same on every walk of the deal.
  pos.clock = CalendarClock::Fixed(deal.clock);
  std::copy(std::begin(deal.personality), std::end(deal.personality), pos.personality);
  CountCards(pos);
  return {};
}

std::string CheckPlay(const SearchPosition& pos, const ReviewInput::Play& p) {
  const int n = static_cast<int>(p.cards.size());
  if (n < 1 || n > MAX_PLAY_CARDS) return "has " + std::to_string(n) + " cards";
  // Sorting puts repeated cards next to each other and gives ClassifyCards the cards in order.
  std::vector<int> sorted = p.cards;
  std::sort(sorted.begin(), sorted.end());
  for (int k = 0; k < n; ++k) {
    const int card = sorted[k];
    // The owner must be the seat now. Cards already played have negative owners, and after
    // TakeBottom the bottom cards belong to the digger.
    if (card < 0 || card >= CARD_COUNT || (k > 0 && sorted[k - 1] == card) || pos.owners[card] != p.seat)
      return "lists card " + std::to_string(card) + ", which " + Seat(p.seat) + " does not hold";
  }
  const int row = ClassifyCards(sorted.data(), n);
  if (row != p.row) return "is not row " + std::to_string(p.row);
  if (!IsLegalPlay(row, pos.turnSeat == pos.lastPlaySeat, pos.tablePattern))
    return "(row " + std::to_string(row) + ") does not beat row " + std::to_string(pos.tablePattern);
  return {};
}

}  // namespace

std::string WalkReviewDeal(const ReviewInput& deal, const ReviewWalk& walk) {
  SearchPosition pos;
  if (std::string fault = Dealt(deal, pos); !fault.empty()) return fault;
  int highest = 0;
  for (std::size_t i = 0; i < deal.bids.size(); ++i) {
    const ReviewInput::Bid& b = deal.bids[i];
    const std::string what = "bid " + std::to_string(i + 1);
    // bidTurns reaches 3 after three bids, or at once after a counted 3.
    if (pos.bidTurns >= 3) return what + " comes after the bidding was over";
    if (b.seat != pos.turnSeat) return what + " is by " + Seat(b.seat) + " out of turn";
    // Only bids 0 to 3 are allowed, and any bid but 0 must be above the highest so far, so 1 after
    // 2 is refused.
    if (b.bid < 0 || b.bid > 3 || (b.bid != 0 && b.bid <= highest))
      return what + " (" + std::to_string(b.bid) + ") is not allowed";
    // The callback sees the position before the bid, with pos.turnSeat as the bidder.
    if (walk.onBid) walk.onBid(static_cast<int>(i), pos, highest, b);
    ApplyBidTo(pos, b.bid, highest);
  }
  // A deal left during the bidding is accepted only if it has no plays. The bottom is then never
  // taken and onOpening never runs.
  if (pos.bidTurns < 3) return deal.plays.empty() ? std::string() : "cards were played before the bidding ended";
  TakeBottom(pos, highest);
  if (walk.onOpening) walk.onOpening(pos, highest);
  for (std::size_t i = 0; i < deal.plays.size(); ++i) {
    const ReviewInput::Play& p = deal.plays[i];
    const std::string what = "play " + std::to_string(i + 1);
    if (DealOver(pos)) return what + " comes after the deal was over";
    if (p.seat != pos.turnSeat) return what + " is by " + Seat(p.seat) + " out of turn";
    const bool pass = p.row < 0;
    if (pass && pos.turnSeat == pos.lastPlaySeat) return what + " passes where it must lead";
    if (!pass)
      if (std::string fault = CheckPlay(pos, p); !fault.empty()) return what + " " + fault;
    // Steps continue from the number of bids, so with 3 bids the first play is step 3.
    if (walk.onPlay) walk.onPlay(static_cast<int>(deal.bids.size() + i), pos, highest, p);
    // ApplyPlay reads the cards from a fixed array; a pass copies nothing into it.
    std::int32_t cards[MAX_PLAY_CARDS] = {};
    std::copy(p.cards.begin(), p.cards.end(), cards);
    // Any negative row is handed on as -1.
    ApplyPlay(pos, pass ? -1 : p.row, cards);
  }
  return {};
}
