// A self-played deal as the review takes it, seat 2 standing for the human.
#pragma once

#include "ai/review.h"
#include "ai/self_play.h"

ReviewInput ReviewInputOf(const SelfPlaySetup& setup, const SelfPlayDeal& deal);
