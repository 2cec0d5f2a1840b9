/*
 * Loads the reviews a history file keeps for one sample count and the current method, and measures
 * the win chance they say was given away, per decision and per deal.
 */
#include "history/kept_reviews.h"

#include <algorithm>

#include "history/review_store.h"
#include "history/review_text.h"

std::map<std::int64_t, DealReview> ReadKeptReviews(const std::string& historyFile, int samples) {
  std::map<std::int64_t, DealReview> reviews;
  ReviewStore store(historyFile);
  std::map<std::int64_t, std::string> texts;
  if (!store.Open() || !store.FindAll(samples, kReviewMethod, texts)) return reviews;
  for (const auto& [id, text] : texts) {
    DealReview review;
    if (ParseReviewText(text, review)) reviews.emplace(id, std::move(review));
  }
  return reviews;
}

double ChanceLost(const ReviewDecision& d) {
  double chosen = 0;
  double best = 0;
  for (const ReviewCandidate& c : d.candidates) {
    // A move missing from the candidates keeps its chance at 0: best at 0.6 with the chosen move
    // absent gives 0.6 - 0 = 0.6 lost.
    if (c.move == d.chosen) chosen = c.winChance;
    if (c.move == d.best) best = c.winChance;
  }
  return std::max(0.0, best - chosen);
}

double ChanceLost(const DealReview& review) {
  double lost = 0;
  for (const ReviewDecision& d : review.decisions) lost += ChanceLost(d);
  return lost;
}
