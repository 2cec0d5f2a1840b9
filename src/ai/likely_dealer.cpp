/*
 * Next filters the plain dealer's draws only when bidding or passes constrain the deal and the
 * draws can differ; the keep test draws from its own stream seeded from the view, so one view
 * repeats its deals.
 */
#include "ai/likely_dealer.h"

#include "ai/mix64.h"

LikelyDealer::LikelyDealer(const SeatView& view)
    : m_dealer(view),
      m_bounds(BidBoundsOf(view.known)),
      m_passes(TrickPassesOf(view.known)),
      m_viewer(view.known.turnSeat),
      m_state(Mix64(view.seed ^ 0x6C696B656C79ull)) {}

double LikelyDealer::Uniform() {
  m_state += 0x9E3779B97F4A7C15ull;
  // The 53 high bits scaled into [0, 1), so a fit of 0 is never kept.
  return static_cast<double>(Mix64(m_state) >> 11) * 0x1.0p-53;
}

SearchPosition LikelyDealer::Next() {
  if ((!m_bounds.Any() && m_passes.count == 0) || !m_dealer.Varies()) return m_dealer.Next();
  SearchPosition best;
  double bestFit = -1;
  for (int i = 0; i < kTries; ++i) {
    SearchPosition deal = m_dealer.Next();
    const double fit = PassFit(deal, m_passes) * BidFit(deal, m_bounds, m_viewer);
    if (fit >= 1 || Uniform() < fit) return deal;
    if (fit > bestFit) {
      bestFit = fit;
      best = deal;
    }
  }
  return best;
}
