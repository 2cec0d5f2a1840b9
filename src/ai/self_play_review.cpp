/*
 * Turns a self-played deal into review input, with seat 2 standing for the human.
 */
#include "ai/self_play_review.h"

ReviewInput ReviewInputOf(const SelfPlaySetup& setup, const SelfPlayDeal& deal) {
  ReviewInput in;
  in.gameType = setup.gameType;
  in.clock = setup.clock;
  for (int seat = 1; seat < SEATS; ++seat) {
    in.hands[seat] = deal.hands[seat];
    in.personality[seat] = PersonalityOf(setup.players[seat]);
  }
  in.bottom.assign(deal.bottom, deal.bottom + 4);
  for (const auto& [seat, bid] : deal.bids) in.bids.push_back({seat, bid});
  // A pass stays choice -1 with its empty card list.
  for (const SelfPlayTurn& t : deal.turns) in.plays.push_back({t.seat, t.choice, t.cards});
  return in;
}
