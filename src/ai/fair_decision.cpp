#include "ai/fair_decision.h"

#include <algorithm>

#include "ai/bid_choice.h"
#include "ai/pattern_finder.h"
#include "ai/search_context.h"

namespace {

// The holders of the key card in turn: a later one holds it only when the
// earlier ones lie in the bottom, which everybody can work out.
constexpr int kKeyCards[] = {49, 45, 41, 37, 33};

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

class Hasher {
 public:
  Hasher& Add(std::int64_t v) {
    m_h = Mix(m_h ^ (static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull));
    return *this;
  }
  std::uint64_t Value() const { return m_h; }

 private:
  std::uint64_t m_h = 0x5175696C6C616E00ull;
};

bool SeenByEverybody(const SearchPosition& pos, int card) {
  if (card == pos.keyCard) return true;
  for (int k = 0; k < 4; ++k)
    if (pos.shownBottom[k] == card) return true;
  // An earlier key card than the one named lies in the bottom.
  const int* named = std::find(std::begin(kKeyCards), std::end(kKeyCards), pos.keyCard);
  return std::find(std::begin(kKeyCards), named, card) != named;
}

std::uint64_t SeedOf(const SearchPosition& known) {
  Hasher h;
  for (int c = 0; c < CARD_COUNT; ++c) h.Add(known.owners[c]);
  for (int s = 1; s < SEATS; ++s) h.Add(known.aiCardsLeft[s]);
  h.Add(known.turnSeat).Add(known.digger).Add(known.bidTurns).Add(known.lastPlaySeat);
  h.Add(known.tablePattern).Add(known.keyCard).Add(known.searchDepth).Add(known.firstSeat);
  h.Add(known.gameType).Add(known.clock.Now());
  for (int k = 0; k < 4; ++k) h.Add(known.shownBottom[k]);
  return h.Value();
}

bool ValidSeat(int seat) { return seat >= 1 && seat < SEATS; }

// How many deals a decision looks at: one when they could not differ.
int SampleCount(const UnseenDealer& dealer, const FairSettings& settings) {
  return dealer.Varies() ? std::max(settings.samples, 1) : 1;
}

}  // namespace

SeatView MakeSeatView(const SearchPosition& pos) {
  SeatView view;
  view.known = pos;
  const int t = pos.turnSeat;
  for (int c = 0; c < CARD_COUNT; ++c) {
    const int owner = pos.owners[c];
    if (owner < 0 || owner >= SEATS || owner == t || SeenByEverybody(pos, c)) continue;
    ++view.perPlace[owner];
    view.unseen[view.unseenCount++] = c;
    view.known.owners[c] = UNSEEN_OWNER;
  }
  view.seed = SeedOf(view.known);
  return view;
}

UnseenDealer::UnseenDealer(const SeatView& view) : m_view(view), m_state(view.seed) {}

bool UnseenDealer::Varies() const {
  int places = 0;
  for (int n : m_view.perPlace)
    if (n > 0) ++places;
  return places > 1;
}

std::uint32_t UnseenDealer::Below(std::uint32_t bound) {
  m_state += 0x9E3779B97F4A7C15ull;
  const std::uint64_t r = Mix(m_state) >> 32;
  return static_cast<std::uint32_t>((r * bound) >> 32);
}

SearchPosition UnseenDealer::Next() {
  std::int32_t cards[CARD_COUNT];
  const int n = m_view.unseenCount;
  std::copy_n(m_view.unseen, n, cards);
  for (int i = n - 1; i > 0; --i) std::swap(cards[i], cards[Below(static_cast<std::uint32_t>(i + 1))]);
  SearchPosition pos = m_view.known;
  int next = 0;
  for (int place = 0; place < SEATS; ++place)
    for (int k = 0; k < m_view.perPlace[place]; ++k) pos.owners[cards[next++]] = place;
  return pos;
}

TurnDecision DecideFairTurn(const SearchPosition& pos, const FairSettings& settings) {
  const SeatView view = MakeSeatView(pos);
  const SearchPosition& known = view.known;
  TurnDecision decision;
  decision.seat = known.turnSeat;
  decision.depth = std::clamp(std::min(known.searchDepth, settings.maxDepth), 0, MAX_SEARCH_DEPTH);
  decision.clock = known.clock;
  if (!ValidSeat(known.turnSeat)) return decision;

  UnseenDealer dealer(view);
  const int samples = SampleCount(dealer, settings);
  // Totals by row; every deal offers t the same moves, since they come from its own cards.
  double totals[PATTERN_COUNT] = {};
  double passTotal = 0;
  SearchContext::RootValues first;
  SearchContext::RootValues values;
  for (int i = 0; i < samples; ++i) {
    SearchPosition sample = dealer.Next();
    sample.searchDepth = decision.depth;
    SearchContext context(sample);
    SearchContext::RootValues& root = i == 0 ? first : values;
    context.SearchRootValues(root);
    decision.nodes += context.Nodes();
    if (context.Aborted()) {
      decision.aborted = true;
      return decision;
    }
    if (!root.held) {
      // Passing is all t can do: no deal changes that.
      decision.thinkMs = context.ThinkMs();
      return decision;
    }
    for (int k = 0; k < root.count; ++k) totals[root.rows[k]] += root.values[k];
    passTotal += root.passValue;
  }

  // As the search breaks ties: the move examined later, the lower row, wins;
  // passing only when it is worth more, or as much and that is positive.
  double best = 0;
  for (int k = 0; k < first.count; ++k) {
    const int row = first.rows[k];
    if (k == 0 || totals[row] >= best) {
      best = totals[row];
      decision.choice = row;
    }
  }
  if (first.canPass && (passTotal > best || (passTotal == best && best > 0))) decision.choice = -1;
  if (decision.choice >= 0) {
    // t's cards for the row are its own, the same in every deal.
    FinderInputs finder;
    std::copy(std::begin(known.aiCardsLeft), std::end(known.aiCardsLeft), finder.cardsLeft);
    finder.turnSeat = known.turnSeat;
    finder.publicCards = PublicCardMask(known.keyCard, known.shownBottom);
    decision.cardCount = PatternCardCount(decision.choice);
    FindPatternCards(decision.choice, decision.cards, known.owners, known.turnSeat, finder);
  }
  return decision;
}

namespace {

float MeanEvaluation(const SeatView& view, const FairSettings& settings) {
  const int s = view.known.turnSeat;
  UnseenDealer dealer(view);
  const int samples = SampleCount(dealer, settings);
  double total = 0;
  for (int i = 0; i < samples; ++i) {
    const SearchContext context(dealer.Next());
    total += context.EvaluateHand(s, 0, 0);
  }
  return static_cast<float>(total / samples);
}

}  // namespace

float FairBidEvaluation(const SearchPosition& pos, const FairSettings& settings) {
  const SeatView view = MakeSeatView(pos);
  return ValidSeat(view.known.turnSeat) ? MeanEvaluation(view, settings) : 0.0f;
}

int ChooseFairBid(const SearchPosition& pos, const FairSettings& settings) {
  const SeatView view = MakeSeatView(pos);
  if (!ValidSeat(view.known.turnSeat)) return 0;
  return ChooseBidFromEvaluation(view.known, MeanEvaluation(view, settings));
}

TurnDecision DecideTurn(const SearchPosition& pos, const FairMode& mode) {
  return mode.on ? DecideFairTurn(pos, mode.settings) : DecideComputerTurn(pos);
}

int ChooseBidInMode(const DealState& s, int seat, const FairMode& mode) {
  if (!mode.on) return ChooseBidFor(s, seat);
  SearchPosition pos = MakeSearchPosition(s);
  pos.turnSeat = seat;
  return ChooseFairBid(pos, mode.settings);
}
