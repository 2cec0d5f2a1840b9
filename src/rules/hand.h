// The human's selection.
#pragma once

#include "rules/deal_state.h"

// The raised cards of the human's hand, highest rank first.
int RaisedCards(const DealState& s, int* out);
