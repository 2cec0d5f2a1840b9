// A deal's review as text: one JSON line per decision of the human's, then
// one for the deal. quillan-cli prints it, the history file keeps it, and
// the windows read it back.
#pragma once

#include <cstdint>
#include <string>

#include "ai/review.h"
#include "history/deal_record.h"

// The recorded deal as the review takes it.
ReviewInput ReviewInputOf(const DealRecord& deal);

std::string ReviewText(std::int64_t dealId, const DealReview& review);

// The review the text was written from (chances and scores to the text's
// three decimals). False when the text is not a whole review: then it must
// be made again.
bool ParseReviewText(const std::string& text, DealReview& out);
