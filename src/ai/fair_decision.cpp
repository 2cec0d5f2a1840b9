#include "ai/fair_decision.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "ai/bid_choice.h"
#include "ai/fair_bid.h"
#include "ai/fair_solved.h"
#include "ai/likely_dealer.h"
#include "ai/mix64.h"
#include "ai/pattern_finder.h"
#include "ai/search_context.h"

namespace {

// The holders of the key card in turn: a later one holds it only when the
// earlier ones lie in the bottom, which everybody can work out.
constexpr int kKeyCards[] = {49, 45, 41, 37, 33};

// The deepening starts here (or at the player's own depth when that is less).
constexpr int kFirstDepth = 4;

class Hasher {
 public:
  Hasher& Add(std::int64_t v) {
    m_h = Mix64(m_h ^ (static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull));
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
int SampleCount(bool varies, const FairSettings& settings) { return varies ? std::max(settings.samples, 1) : 1; }

// The deals a decision looks at: the strongest players draw them to fit the bidding.
std::vector<SearchPosition> DealsFor(const SeatView& view, const FairSettings& settings) {
  std::vector<SearchPosition> deals;
  const auto draw = [&](auto& dealer) {
    deals.resize(static_cast<std::size_t>(SampleCount(dealer.Varies(), settings)));
    for (SearchPosition& deal : deals) deal = dealer.Next();
  };
  if (settings.strength == FairStrength::STRONG) {
    LikelyDealer dealer(view);
    draw(dealer);
  } else {
    UnseenDealer dealer(view);
    draw(dealer);
  }
  return deals;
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
  const std::uint64_t r = Mix64(m_state) >> 32;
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

namespace {

// One search of every deal at one depth: the totals of t's moves.
struct DepthPass {
  enum Outcome { DONE, OUT_OF_NODES, ABORTED, ONLY_PASS };
  Outcome outcome = DONE;
  std::int64_t nodes = 0;
  int thinkMs = 0;                      // ONLY_PASS: the pretended thinking pause
  SearchContext::RootValues first;      // the moves in the order examined
  double totals[PATTERN_COUNT] = {};    // by row: every deal offers t the same moves
  double passTotal = 0;
};

void SearchAllDeals(const std::vector<SearchPosition>& deals, int depth, std::int64_t nodeLimit,
                    DepthPass& pass) {
  SearchContext::RootValues values;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    SearchPosition deal = deals[i];
    deal.searchDepth = depth;
    SearchContext context(deal);
    context.SetNodeLimit(nodeLimit - pass.nodes);
    SearchContext::RootValues& root = i == 0 ? pass.first : values;
    context.SearchRootValues(root);
    pass.nodes += context.Nodes();
    if (context.Aborted()) {
      pass.outcome = DepthPass::ABORTED;
      return;
    }
    if (context.OutOfNodes()) {
      pass.outcome = DepthPass::OUT_OF_NODES;
      return;
    }
    if (!root.held) {
      // Passing is all t can do: no deal changes that.
      pass.outcome = DepthPass::ONLY_PASS;
      pass.thinkMs = context.ThinkMs();
      return;
    }
    for (int k = 0; k < root.count; ++k) pass.totals[root.rows[k]] += root.values[k];
    pass.passTotal += root.passValue;
  }
}

// As the search breaks ties: the move examined later, the lower row, wins;
// passing only when it is worth more, or as much and that is positive.
int BestMove(const DepthPass& pass) {
  int choice = -1;
  double best = 0;
  for (int k = 0; k < pass.first.count; ++k) {
    const int row = pass.first.rows[k];
    if (k == 0 || pass.totals[row] >= best) {
      best = pass.totals[row];
      choice = row;
    }
  }
  if (pass.first.canPass && (pass.passTotal > best || (pass.passTotal == best && best > 0))) return -1;
  return choice;
}

// The moves the votes of the solved deals rank first: the most wins, and
// a pass only when it wins as often as the best play.
bool IsTopVoted(const SolvedVotes& votes, int row, int topWins) {
  return (row < 0 ? votes.passWins : votes.wins[row]) == topWins;
}

// BestMove among the moves the solved deals rank first.
int BestVotedMove(const DepthPass& pass, const SolvedVotes& votes) {
  int topWins = pass.first.canPass ? votes.passWins : 0;
  for (int k = 0; k < pass.first.count; ++k) topWins = std::max(topWins, votes.wins[pass.first.rows[k]]);
  const int searched = BestMove(pass);
  if (IsTopVoted(votes, searched, topWins)) return searched;
  constexpr int kNoRow = -2;
  int choice = kNoRow;
  double best = 0;
  for (int k = 0; k < pass.first.count; ++k) {
    const int row = pass.first.rows[k];
    if (!IsTopVoted(votes, row, topWins)) continue;
    if (choice == kNoRow || pass.totals[row] >= best) {
      best = pass.totals[row];
      choice = row;
    }
  }
  if (pass.first.canPass && IsTopVoted(votes, -1, topWins) && (choice == kNoRow || pass.passTotal > best)) return -1;
  return choice == kNoRow ? searched : choice;
}

// How a strength narrows the settings.
FairSettings EffectiveSettings(const FairSettings& settings) {
  FairSettings e = settings;
  if (e.strength == FairStrength::WEAK) {
    e.samples = 1;
    e.maxDepth = std::min(e.maxDepth, kWeakDepth);
  }
  return e;
}

}  // namespace

TurnDecision DecideFairTurn(const SearchPosition& pos, const FairSettings& requested) {
  const FairSettings settings = EffectiveSettings(requested);
  const SeatView view = MakeSeatView(pos);
  const SearchPosition& known = view.known;
  TurnDecision decision;
  decision.seat = known.turnSeat;
  decision.clock = known.clock;
  if (!ValidSeat(known.turnSeat)) return decision;

  const std::vector<SearchPosition> deals = DealsFor(view, settings);

  // Deeper and deeper, as deep as the player's speed lets it look, while the
  // node budget holds: the moves of the deepest search that finished count.
  const int deepest = std::clamp(std::min(known.searchDepth, settings.maxDepth), 0, MAX_SEARCH_DEPTH);
  const std::int64_t budget = std::max<std::int64_t>(settings.nodeBudget, 1);
  std::int64_t previousNodes = 0;
  std::unique_ptr<DepthPass> finished;
  bool forced = false;
  for (int depth = std::min(deepest, kFirstDepth);; ++depth) {
    // The first pass always finishes: there must be a move.
    const std::int64_t limit =
        depth == std::min(deepest, kFirstDepth) ? std::numeric_limits<std::int64_t>::max() : budget - decision.nodes;
    auto pass = std::make_unique<DepthPass>();
    SearchAllDeals(deals, depth, limit, *pass);
    decision.nodes += pass->nodes;
    if (pass->outcome == DepthPass::ABORTED) {
      decision.aborted = true;
      return decision;
    }
    if (pass->outcome == DepthPass::OUT_OF_NODES) break;
    decision.depth = depth;
    if (pass->outcome == DepthPass::ONLY_PASS) {
      decision.choice = -1;
      decision.thinkMs = pass->thinkMs;
      return decision;
    }
    decision.choice = BestMove(*pass);
    forced = pass->first.count + (pass->first.canPass ? 1 : 0) <= 1;
    const std::int64_t passNodes = pass->nodes;
    finished = std::move(pass);
    if (depth >= deepest || forced) break;
    // The next pass costs about as many times more as this one did over the last.
    const double growth = previousNodes > 0 ? std::max(2.0, static_cast<double>(passNodes) / previousNodes) : 4.0;
    if (decision.nodes + growth * static_cast<double>(passNodes) > static_cast<double>(budget)) break;
    previousNodes = passNodes;
  }

  if (settings.strength == FairStrength::STRONG && !forced && finished) {
    const SolvedVotes votes = VoteBySolving(view, SolvedVoteLimits{});
    if (votes.solved > 0) decision.choice = BestVotedMove(*finished, votes);
  }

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
  double total = 0;
  const std::vector<SearchPosition> deals = DealsFor(view, settings);
  for (const SearchPosition& deal : deals) total += SearchContext(deal).EvaluateHand(s, 0, 0);
  return static_cast<float>(total / static_cast<double>(deals.size()));
}

}  // namespace

float FairBidEvaluation(const SearchPosition& pos, const FairSettings& settings) {
  const SeatView view = MakeSeatView(pos);
  return ValidSeat(view.known.turnSeat) ? MeanEvaluation(view, EffectiveSettings(settings)) : 0.0f;
}

int ChooseFairBid(const SearchPosition& pos, const FairSettings& requested) {
  const FairSettings settings = EffectiveSettings(requested);
  const SeatView view = MakeSeatView(pos);
  if (!ValidSeat(view.known.turnSeat)) return 0;
  const int usual = ChooseBidFromEvaluation(view.known, MeanEvaluation(view, settings));
  return settings.strength == FairStrength::STRONG ? ChooseBidByExpectedScore(view, usual) : usual;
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
