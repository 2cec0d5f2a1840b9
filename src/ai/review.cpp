#include "ai/review.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "ai/bid_outcome.h"
#include "ai/fair_decision.h"
#include "ai/pattern_finder.h"
#include "ai/review_judge.h"
#include "ai/review_walk.h"
#include "ai/solver_state.h"

namespace {

// What a decision may give away, in units of the base score, before it earns
// each mark. At the lowest stake (an opponent at a bid of 1, a swing of 2)
// one sampled deal of twelve is 0.17: the sampling's noise stays good, and a
// blunder gives away three chances in four of winning; at a bid of 3 a
// digger's two deals in twelve are already a blunder.
constexpr double kInaccuracyFrom = 0.25;
constexpr double kMistakeFrom = 0.75;
constexpr double kBlunderFrom = 1.5;

// One candidate in one sampled deal.
using Trial = DealTrial;

// A decision of the human's, with the deals of the unseen cards it is judged on.
struct Pending {
  ReviewDecision out;
  std::vector<ReviewMove> moves;  // as generated: bids upward, rows highest first, the pass last
  int chosen = 0;                 // its index in moves
  int highestBid = 0;             // a bid: the highest before it
  int stake = 1;                  // a play: the human's score for a won deal, in base scores
  std::vector<SearchPosition> samples;
  std::vector<Trial> trials;  // sample-major: samples x moves
};

std::vector<SearchPosition> Samples(SearchPosition pos, int seat, int wanted) {
  pos.turnSeat = seat;
  const SeatView view = MakeSeatView(pos);
  UnseenDealer dealer(view);
  std::vector<SearchPosition> samples(dealer.Varies() ? static_cast<std::size_t>(std::max(wanted, 1)) : 1);
  for (SearchPosition& s : samples) s = dealer.Next();
  return samples;
}

ReviewMove BidMove(int bid) { return {ReviewMove::BID, bid, -1, {}}; }

ReviewMove PlayMove(const ReviewInput::Play& p) {
  if (p.row < 0) return {};
  return {ReviewMove::PLAY, 0, p.row, p.cards};
}

Pending BidDecision(int step, int highest, const ReviewInput::Bid& b) {
  Pending d;
  d.out.step = step;
  d.out.seat = b.seat;
  d.out.bid = true;
  d.out.chosen = BidMove(b.bid);
  d.highestBid = highest;
  d.moves.push_back(BidMove(0));
  for (int bid = highest + 1; bid <= 3; ++bid) d.moves.push_back(BidMove(bid));
  d.chosen = static_cast<int>(std::find(d.moves.begin(), d.moves.end(), d.out.chosen) - d.moves.begin());
  return d;
}

Pending PlayDecision(int step, const SearchPosition& pos, int highest, const ReviewInput::Play& p) {
  Pending d;
  d.out.step = step;
  d.out.seat = p.seat;
  d.out.chosen = PlayMove(p);
  d.stake = Stake(p.seat, pos.digger, highest);
  const SolverState state = SolverStateOf(pos.owners, pos.digger, pos.turnSeat, pos.lastPlaySeat, pos.tablePattern);
  std::int16_t rows[kMaxSolverMoves];
  const int n = ListPlays(state, rows);
  FinderInputs finder;
  std::copy(std::begin(pos.aiCardsLeft), std::end(pos.aiCardsLeft), finder.cardsLeft);
  finder.turnSeat = p.seat;
  finder.publicCards = PublicCardMask(pos.keyCard, pos.shownBottom);
  d.chosen = -1;
  for (int i = 0; i < n; ++i) {
    if (rows[i] == p.row) {
      // The cards the human laid, so that the chosen move reads as it was made.
      d.chosen = static_cast<int>(d.moves.size());
      d.moves.push_back(d.out.chosen);
      continue;
    }
    std::int32_t cards[MAX_PLAY_CARDS] = {};
    FindPatternCards(rows[i], cards, pos.owners, p.seat, finder);
    d.moves.push_back({ReviewMove::PLAY, 0, rows[i], std::vector<int>(cards, cards + PatternCardCount(rows[i]))});
  }
  if (pos.turnSeat != pos.lastPlaySeat) d.moves.push_back({});
  if (d.chosen < 0) {
    d.chosen = static_cast<int>(std::find(d.moves.begin(), d.moves.end(), d.out.chosen) - d.moves.begin());
    if (d.chosen == static_cast<int>(d.moves.size())) d.moves.push_back(d.out.chosen);
  }
  return d;
}

Trial TryPlay(DealJudge& judge, SearchPosition pos, int seat, int stake, const ReviewMove& move) {
  std::int32_t cards[MAX_PLAY_CARDS] = {};
  std::copy(move.cards.begin(), move.cards.end(), cards);
  ApplyPlay(pos, move.kind == ReviewMove::PLAY ? move.row : -1, cards);
  const DealOutcome o = judge.Outcome(pos, seat);
  return {o.sideWins, static_cast<double>(o.sideWins ? stake : -stake), o.exact};
}

void Judge(DealJudge& judge, Pending& d, std::size_t sample) {
  judge.Begin();
  const std::size_t m = d.moves.size();
  Trial* trials = &d.trials[sample * m];
  if (d.out.bid) {
    std::vector<int> bids;
    for (const ReviewMove& move : d.moves) bids.push_back(move.bid);
    JudgeBids(judge, d.samples[sample], d.highestBid, bids, trials);
    return;
  }
  for (std::size_t k = 0; k < m; ++k) trials[k] = TryPlay(judge, d.samples[sample], d.out.seat, d.stake, d.moves[k]);
}

// The means over the samples, in sample order whatever thread judged them.
void Conclude(Pending& d) {
  const std::size_t m = d.moves.size();
  const std::size_t n = d.samples.size();
  std::vector<ReviewCandidate> candidates(m);
  for (std::size_t k = 0; k < m; ++k) {
    double wins = 0;
    double score = 0;
    for (std::size_t s = 0; s < n; ++s) {
      const Trial& t = d.trials[s * m + k];
      wins += t.wins ? 1 : 0;
      score += t.score;
      d.out.exact = d.out.exact && t.exact;
    }
    candidates[k] = {d.moves[k], wins / static_cast<double>(n), score / static_cast<double>(n)};
  }
  const double chosenExpected = candidates[static_cast<std::size_t>(d.chosen)].expected;
  // Among equals the chosen move comes first: a move as good as any is the best.
  const ReviewMove& chosen = d.out.chosen;
  std::stable_sort(candidates.begin(), candidates.end(), [&](const ReviewCandidate& a, const ReviewCandidate& b) {
    if (a.expected != b.expected) return a.expected > b.expected;
    if (a.winChance != b.winChance) return a.winChance > b.winChance;
    return a.move == chosen && !(b.move == chosen);
  });
  d.out.best = candidates.front().move;
  d.out.lost = std::max(0.0, candidates.front().expected - chosenExpected);
  d.out.mark = MarkForLoss(d.out.lost);
  d.out.candidates = std::move(candidates);
}

}  // namespace

ReviewMark MarkForLoss(double lost) {
  if (lost >= kBlunderFrom) return ReviewMark::BLUNDER;
  if (lost >= kMistakeFrom) return ReviewMark::MISTAKE;
  if (lost >= kInaccuracyFrom) return ReviewMark::INACCURACY;
  return ReviewMark::GOOD;
}

const char* MarkName(ReviewMark mark) {
  switch (mark) {
    case ReviewMark::GOOD: return "good";
    case ReviewMark::INACCURACY: return "inaccuracy";
    case ReviewMark::MISTAKE: return "mistake";
    case ReviewMark::BLUNDER: return "blunder";
  }
  return "good";
}

std::string CheckReviewInput(const ReviewInput& deal) { return WalkReviewDeal(deal, {}); }

DealReview ReviewDeal(const ReviewInput& deal, const ReviewSettings& settings) {
  DealReview review;
  review.samples = std::max(settings.samples, 1);
  const int human = deal.humanSeat;
  std::vector<Pending> pending;
  bool opened = false;
  SearchPosition opening;
  ReviewWalk walk;
  walk.onBid = [&](int step, const SearchPosition& pos, int highest, const ReviewInput::Bid& b) {
    if (b.seat != human) return;
    pending.push_back(BidDecision(step, highest, b));
    pending.back().samples = Samples(pos, human, review.samples);
  };
  walk.onOpening = [&](const SearchPosition& pos, int) {
    opened = true;
    opening = pos;
  };
  walk.onPlay = [&](int step, const SearchPosition& pos, int highest, const ReviewInput::Play& p) {
    if (p.seat != human) return;
    pending.push_back(PlayDecision(step, pos, highest, p));
    pending.back().samples = Samples(pos, human, review.samples);
  };
  if (human == 0 || !WalkReviewDeal(deal, walk).empty()) return review;

  // Every (decision, sample) is one piece of work; the threads take them in
  // turn and each writes only its own trials.
  struct Work {
    std::size_t decision;
    std::size_t sample;
  };
  std::vector<Work> work;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    pending[i].trials.resize(pending[i].samples.size() * pending[i].moves.size());
    for (std::size_t s = 0; s < pending[i].samples.size(); ++s) work.push_back({i, s});
  }
  std::atomic<std::size_t> next{0};
  std::atomic<int> done{0};
  const int total = static_cast<int>(work.size()) + 1;  // the deal face up is one more
  const auto stopped = [&settings] { return settings.stop && settings.stop->load(); };
  const auto tell = [&] {
    const int now = ++done;
    if (settings.progress) settings.progress(now, total);
  };
  DealOutcome open;
  const auto run = [&](bool takesOpening) {
    DealJudge judge(settings.judge);
    if (takesOpening) {
      if (opened && !stopped()) {
        judge.Begin();
        open = judge.Outcome(opening, human, settings.openNodes);
      }
      tell();
    }
    for (std::size_t i = next++; i < work.size() && !stopped(); i = next++) {
      Judge(judge, pending[work[i].decision], work[i].sample);
      tell();
    }
  };
  // Each thread owns a solver's table: no more of them than there is work.
  const int threads = std::clamp(settings.threads, 1, static_cast<int>(std::min<std::size_t>(work.size(), 64)) + 1);
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(run, false);
  run(true);
  for (std::thread& t : helpers) t.join();
  if (stopped()) {
    review.stopped = true;
    return review;
  }

  review.openWinnable = opened && open.sideWins;
  for (Pending& d : pending) {
    Conclude(d);
    ++review.marks[static_cast<int>(d.out.mark)];
    review.lost += d.out.lost;
    review.decisions.push_back(std::move(d.out));
  }
  return review;
}
