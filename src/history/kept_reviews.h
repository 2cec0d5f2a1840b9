// The reviews a history file keeps, as the record list and the statistics
// show them, and the chance of winning a review says was given away.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ai/review.h"

// Every deal's review made the way the game makes them (its samples, the
// current method), by deal; a kept text that cannot be read is left out.
// Empty when the file keeps none or cannot be read.
std::map<std::int64_t, DealReview> ReadKeptReviews(const std::string& historyFile,
                                                   int samples = ReviewSettings::kDefaultSamples);

// The best move's chance of winning less the chosen one's, never below 0.
double ChanceLost(const ReviewDecision& decision);
// The sum over the deal's decisions (it may pass 1).
double ChanceLost(const DealReview& review);
