// Computer players that do not look at the other hands. A fair decision is
// made from what a human in the seat would know: its own hand, the cards
// played and by whom, the key card and the bottom cards once shown, each
// seat's count, the bidding so far and the clock. The cards the seat cannot
// see are dealt at random over the places that hold them, several times, and
// the ordinary analysis and search run on each of those deals; the move (or
// the bid) with the best total wins.
#pragma once

#include <cstdint>

#include "ai/search_position.h"
#include "ai/turn_decision.h"
#include "rules/deal_state.h"

// How well a fair player plays. WEAK searches one deal of the unseen cards
// and at most kWeakDepth plies; STANDARD searches as the settings say;
// STRONG draws its deals to fit the bidding seen, also solves many deals
// exactly once few enough cards are left, and plays a move that wins in the
// most of them (the search choosing among those, so the player's
// personality still shows); it bids by the expected score.
enum class FairStrength : int { WEAK = 0, STANDARD = 1, STRONG = 2 };
inline constexpr int FAIR_STRENGTHS = 3;
inline constexpr int kWeakDepth = 5;

// The search of every deal deepens a ply at a time up to the player's own
// depth (as its speed sets it) or maxDepth, whichever is less, and stops
// short of a pass that would take the decision past nodeBudget searched
// positions; the deepest pass that finished decides.
struct FairSettings {
  int samples = 4;                      // deals of the unseen cards per decision
  int maxDepth = MAX_SEARCH_DEPTH;
  std::int64_t nodeBudget = 1'500'000;  // SearchPlay calls per decision: about 0.15 s on one core
  FairStrength strength = FairStrength::STANDARD;
};

// How a seat decides: seeing every hand (the default), or fairly.
struct FairMode {
  bool on = false;
  FairSettings settings;
};

// The owner given to a card the seat cannot see.
inline constexpr std::int32_t UNSEEN_OWNER = 99;

// What the seat to move may know, and nothing else.
struct SeatView {
  SearchPosition known;                // every card it cannot see has UNSEEN_OWNER
  std::int32_t unseen[CARD_COUNT] = {};  // those cards, by ascending id
  int unseenCount = 0;
  int perPlace[SEATS] = {};  // how many of them each place holds: 0 the bottom, 1..3 the seats
  std::uint64_t seed = 0;  // drawn from the known information alone
};

SeatView MakeSeatView(const SearchPosition& pos);

// Deals the unseen cards of a view at random over their places, keeping
// every place's count. The same view gives the same deals.
class UnseenDealer {
 public:
  explicit UnseenDealer(const SeatView& view);
  // Whether the deals can differ at all (more than one place holds unseen cards).
  bool Varies() const;
  SearchPosition Next();

 private:
  std::uint32_t Below(std::uint32_t bound);

  const SeatView& m_view;
  std::uint64_t m_state;
};

// One computer turn's decision for pos.turnSeat, made fairly.
TurnDecision DecideFairTurn(const SearchPosition& pos, const FairSettings& settings = {});
// The bid of pos.turnSeat, made fairly: the bid choice on the mean of what
// EvaluateHand makes of the hand over the deals of the unseen cards; the
// strongest players bid by the expected score over such deals instead.
int ChooseFairBid(const SearchPosition& pos, const FairSettings& settings = {});
float FairBidEvaluation(const SearchPosition& pos, const FairSettings& settings = {});

// Either kind of decision by the mode.
TurnDecision DecideTurn(const SearchPosition& pos, const FairMode& mode);
int ChooseBidInMode(const DealState& s, int seat, const FairMode& mode);
